/*
 * Sets up and tears down one launch of the level editor: the device and engine come first, then
 * the camera, the data folder and the scene.
 */
#include "apps/EditorApp.h"

#include "base/PerLaunch.h"
#include "editor/EditorScene.h"
#include "editor/LevelEditorController.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace Quillmoor {

void EditorOptions::TakeSwitches(int& argc, char** argv) {
    char** end = std::remove_if(argv + 1, argv + argc, [this](const char* argument) {
        const bool isSwitch = LevelEditor::LevelEditorController::IsAutoSaveSwitch(argument);
        if (isSwitch) arguments.emplace_back(argument);
        return isSwitch;
    });
    // The arguments that are kept have closed up in their old order, so `editor -autosave
    // --data-dir x` goes from 4 to 3.
    argc = static_cast<int>(end - argv);
}

EditorApp::EditorApp(const EditorOptions& options)
    : device({.dataFolder = options.settingsFolder, .server = ""}), engine(std::in_place, options.screenSize) {
    using LevelEditor::canvasSize;
    const Vec2 screen = options.screenSize;
    // The size is half the visible height. At 1920 by 1080 the canvas's width needs a height of
    // 9/16 of it; taking the larger need keeps the whole canvas in view.
    Camera::Current().orthographicSize = std::max(canvasSize.y, canvasSize.x * screen.y / screen.x) / 2;
    LevelEditor::UtilityTools::SetDataFolder(options.dataFolder);
    Scene::Current().Load([&](Node& root) { LevelEditor::BuildEditorScene(root, options.arguments); });
}

EditorApp::~EditorApp() {
    // The engine goes while the device still stands, and before the state of the launch is reset
    // beneath it.
    engine.reset();
    ResetLaunchState();
}

}  // namespace Quillmoor
