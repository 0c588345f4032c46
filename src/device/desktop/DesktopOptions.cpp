/*
 * Works out the default data folder and language from environment variables.
 */
#include "device/desktop/DesktopOptions.h"

#include <cstdlib>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Quillmoor {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is unset and one that is empty look the same to the callers.
    return value ? value : "";
}

}  // namespace

std::string DesktopOptions::DefaultDataFolder() {
    std::string base = Environment("XDG_DATA_HOME");
    if (!base.starts_with('/')) {  // The convention has a relative path ignored.
        const std::string home = Environment("HOME");
        base = (home.empty() ? "." : home) + "/.local/share";
    }
    return base + "/quillmoor";
}

std::string DesktopOptions::DefaultLanguage() {
    std::string locale;
    // The first variable that is not empty wins, so `LC_ALL` overrides `LANG`.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (locale.empty()) locale = Environment(name);
    }
    // For "de_DE.UTF-8" this leaves "de", which becomes "German"; "C.UTF-8" leaves "C" and so
    // gives "English".
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    if (code.empty() || code == "C" || code == "POSIX") return "English";

    icu::UnicodeString displayName;
    std::string name;
    return icu::Locale(code.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), displayName).toUTF8String(name);
}

}  // namespace Quillmoor
