#pragma once

#include <optional>

#include "base/Geometry.h"
#include "config/AppInfo.h"
#include "device/desktop/DesktopOptions.h"

namespace CLI {
class App;
}

namespace Quillmoor {

/// What a launch of the game is told on the command line.
struct GameOptions {
    DesktopOptions device;
    Vec2 screenSize{1080, 1920};
    bool devOverlay = false;
    /// Empty for the resources beside the program.
    std::string resourceFolder;
    /// For the home screen's promotion button. The game ships with none.
    std::vector<AppInfo> promotedApps;

    void AddTo(CLI::App& commandLine);
};

/// Answers the exit status when the program should stop here: after its help, or after one line about a bad option.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

}  // namespace Quillmoor
