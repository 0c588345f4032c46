#pragma once

#include <vector>

#include "apps/App.h"
#include "device/desktop/DesktopDevice.h"
#include "engine/Engine.h"

namespace Quillmoor {

struct EditorOptions {
    /// The folder of the levels, pictures and presets.
    std::string dataFolder;
    /// Where the editor keeps its own preferences, apart from both the levels and the player's saves.
    std::string settingsFolder = DesktopOptions::DefaultDataFolder() + "/editor";
    Vec2 screenSize{1920, 1080};
    /// The command line, in which the editor looks for "-autosave".
    std::vector<std::string> arguments;

    /// Moves "-autosave" from a command line into `arguments`, since an option parser would reject it.
    void TakeSwitches(int& argc, char** argv);
};

/// One launch of the level editor.
class EditorApp final : public App {
public:
    explicit EditorApp(const EditorOptions& options);

    void Step(double seconds) override { engine.Step(seconds); }
    void Drain() override {}

private:
    /// Forgets the launch's static state once everything that uses it is gone.
    struct LaunchEnd {
        ~LaunchEnd();
    };

    LaunchEnd launchEnd;
    DesktopDevice device;
    Engine engine;
};

}  // namespace Quillmoor
