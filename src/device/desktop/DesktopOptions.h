#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/BuildSettings.h"
#include "device/desktop/adverts/AdvertScript.h"

namespace Quillmoor {

enum class AdvertsMode { None, Demo };

/// What a phone knows by itself, and the desktop has to be told.
struct DesktopOptions {
    /// $XDG_DATA_HOME/quillmoor.
    static std::string DefaultDataFolder();
    /// The English name of the locale's language; "English" when the locale names none.
    static std::string DefaultLanguage();

    std::string dataFolder = DefaultDataFolder();
    std::string language = DefaultLanguage();
    /// The two letters of the mobile network's country; empty for no network.
    std::string country;
    AdvertsMode adverts = AdvertsMode::None;
    AdvertScript advertScript;
    /// The content server. Without one, every request fails at once.
    std::string server{BuildSettings::contentServer};
    /// The packages of the other apps that count as installed.
    std::vector<std::string> installedApps;

    /// Both are called on the main thread, and may be left empty.
    std::function<void(const std::string& message)> showToast;
    std::function<void(const std::string& url)> openUrl;
};

}  // namespace Quillmoor
