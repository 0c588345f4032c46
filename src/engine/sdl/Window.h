#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

union SDL_Event;

namespace Quillmoor {

class Engine;
class SdlDisplay;

/// The desktop window that stands in for the device's screen, and the loop that drives the engine in it.
class Window {
public:
    /// In the screen's proportions, as large as fits the display. Nothing, with one log line, when there is no display.
    static std::unique_ptr<Window> Open(const std::string& title, Vec2 screenSize);
    /// Hands an address to the desktop's browser or mail program.
    static bool OpenAddress(const std::string& address);

    Window(std::shared_ptr<SdlDisplay> display, Vec2 screenSize);

    void SetIcon(const Bitmap& icon);
    /// Calls `step` with each frame's length and shows the result, until the engine quits or the window is closed.
    void Run(Engine& engine, const std::function<void(double seconds)>& step);

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(int kind, Engine& engine);
    Vec2 ToScreen(int x, int y) const;
    void Show(Engine& engine);

    std::shared_ptr<SdlDisplay> display;
    Vec2 screenSize;
    /// What the window holds now.
    DrawList shown;
};

}  // namespace Quillmoor
