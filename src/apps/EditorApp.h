#pragma once

#include <optional>
#include <vector>

#include "apps/App.h"
#include "base/Disk.h"
#include "device/desktop/DesktopDevice.h"
#include "engine/Engine.h"

namespace Quillmoor {

struct EditorOptions {
    /// The folder of the levels, pictures and presets.
    std::string dataFolder = Disk::ProgramFolder() + "/levels";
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
    ~EditorApp() override;

    void Step(double seconds) override { engine->Step(seconds); }
    void Drain() override {}

private:
    DesktopDevice device;
    std::optional<Engine> engine;
};

}  // namespace Quillmoor
