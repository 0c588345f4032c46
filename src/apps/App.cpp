/*
 * Opens a window for an app that is already built, since the camera and the engine it uses are the
 * current ones, and steps the app until the window's loop ends.
 */
#include "apps/App.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/sdl/Window.h"

namespace Quillmoor {

int RunInWindow(App& app, const std::string& title) {
    const auto window = Window::Open(title, Camera::Current().ScreenSize());
    if (!window) return EXIT_FAILURE;
    // The icon is optional: without the sprite the window still opens.
    if (const auto icon = Resources::LoadSprite("Sprites/app_icon")) window->SetIcon(icon->Level(0).bitmap);

    Engine& engine = Engine::Current();
    window->Run(engine, [&](double seconds) { app.Step(seconds); });
    return engine.ExitStatus();
}

}  // namespace Quillmoor
