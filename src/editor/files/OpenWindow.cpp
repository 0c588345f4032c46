/*
 * Offers the Windows file and message dialogs on top of a plain prompt with buttons. `GetFileName`
 * fills in a request, `GetOpenFileName` lists the files that match it, and `Choose` pages through
 * them by calling `ask` until a file is picked or the prompt is given up. `MessageBox` turns the
 * Windows type bits into a prompt and the pressed button back into a Windows result.
 */
#include "editor/files/OpenWindow.h"

#include <algorithm>

#include <fnmatch.h>

#include "base/Disk.h"
#include "base/Log.h"
#include "base/Strings.h"

namespace Quillmoor::LevelEditor::OpenWindow {
namespace {

constexpr int filesPerPage = 5;
/// Explorer style, the file and its folder must exist, and the working folder stays.
constexpr int openFlags = 0x81808;

std::vector<std::string> MatchingFiles(const std::string& folder, const OpenFileName& ofn) {
    // The filter alternates descriptions and patterns, divided by null characters. The length is
    // given because a bare literal would end at the null and be empty.
    const auto filters = Split(ofn.filter, std::string_view("\0", 1));
    // Filters count from 1 and each takes two entries, so filter 1 has its patterns at index 1 and
    // filter 2 at index 3. Zero is treated as 1, and an index past the end matches every file.
    const std::size_t chosen = std::max(ofn.filterIndex, 1) * 2 - 1;
    const auto patterns = Split(chosen < filters.size() ? filters[chosen] : "*", ";");
    std::vector<std::string> names = Disk::List(folder);
    std::erase_if(names, [&](const std::string& name) {
        return !Disk::IsFile(folder + "/" + name) || std::ranges::none_of(patterns, [&](std::string_view pattern) {
            return fnmatch(std::string(pattern).c_str(), name.c_str(), FNM_CASEFOLD) == 0;
        });
    });
    return names;
}

std::optional<std::string> Choose(const std::vector<std::string>& names, Prompt prompt, const Asker& ask) {
    const int total = static_cast<int>(names.size());
    // Wraps round after the last page: twelve names are shown from 0, 5 and 10, and then from 0
    // again.
    for (int first = 0;; first = first + filesPerPage < total ? first + filesPerPage : 0) {
        const int count = std::min(filesPerPage, total - first);
        prompt.buttons.assign(names.begin() + first, names.begin() + first + count);
        if (total > filesPerPage) prompt.buttons.emplace_back("More");
        prompt.buttons.emplace_back("Cancel");

        const auto pressed = ask(prompt);
        // Cancel is always the last button. An index below `count` is a file, and what remains is
        // "More", which goes on to the next page.
        if (!pressed || *pressed + 1 == std::ssize(prompt.buttons)) return {};
        if (*pressed < count) return names[first + *pressed];
    }
}

}  // namespace

std::string GetFileName(const std::string& title, const std::string& dirPath, const std::string& filter,
                        const Asker& ask) {
    OpenFileName ofn{.structSize = sizeof(OpenFileName),
                     .filter = filter,
                     .maxFile = 256,
                     .maxFileTitle = 64,
                     .initialDir = dirPath,
                     .title = title,
                     .flags = openFlags};
    // Giving up and a path that is too long both come back as an empty string.
    const std::string path = GetOpenFileName(ofn, ask) ? ofn.file : "";
    Log::Info("{}", path);
    return path;
}

bool GetOpenFileName(OpenFileName& ofn, const Asker& ask) {
    const std::string folder = ofn.initialDir.empty() ? "." : Disk::NormalPath(ofn.initialDir);
    const auto name = Choose(MatchingFiles(folder, ofn), {.title = ofn.title, .message = folder}, ask);
    if (!name) return false;
    const std::string path = folder + "/" + *name;
    // One place is kept for the closing null that the Windows structure counts, so a limit of 256
    // allows 255 characters. `ofn` is left unchanged on failure.
    if (std::ssize(path) >= ofn.maxFile) return false;

    ofn.file = path;
    ofn.fileTitle = name->substr(0, std::max(ofn.maxFileTitle - 1, 0));
    ofn.fileOffset = static_cast<std::int16_t>(folder.size() + 1);
    // Both offsets count from the start of the path: "levels/a.json" gives 7 for the name and 9
    // for the extension. The dot is looked for in the name first, so that one in a folder's name
    // is not taken for it.
    ofn.fileExtension = static_cast<std::int16_t>(name->find('.') == name->npos ? 0 : path.rfind('.') + 1);
    return true;
}

int MessageBox(void*, const std::string& message, const std::string& title, int type, const Asker& ask) {
    // The order is fixed, because the lowest four bits of `type` are the index into it.
    const std::vector<std::pair<Result, const char*>> buttonSets[] = {
        {{IDOK, "OK"}},
        {{IDOK, "OK"}, {IDCANCEL, "Cancel"}},
        {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}},
        {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}},
        {{IDYES, "Yes"}, {IDNO, "No"}},
        {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}},
        {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "Try Again"}, {IDCONTINUE, "Continue"}}};
    const int set = type & 0xf, icon = type & 0xf0;
    if (set >= std::ssize(buttonSets)) return 0;

    // The third group of four bits is the default button, counted from 0. A type of 0x124 gives
    // set 4, Yes and No, with No as the default.
    Prompt prompt{.title = title, .message = message, .defaultButton = type >> 8 & 0xf};
    if (icon == MB_ICONERROR) prompt.icon = Prompt::Icon::Error;
    if (icon == MB_ICONWARNING) prompt.icon = Prompt::Icon::Warning;
    for (const auto& [result, text] : buttonSets[set]) prompt.buttons.emplace_back(text);
    const auto pressed = ask(prompt);
    // A prompt closed without a button counts as OK if that was the only choice, and as Cancel for
    // every other set, even one without such a button.
    return pressed ? buttonSets[set][*pressed].first : set == MB_OK ? IDOK : IDCANCEL;
}

}  // namespace Quillmoor::LevelEditor::OpenWindow
