#include "engine/sdl/Window.h"

#include "base/Log.h"
#include "base/Sources.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/sdl/SdlDisplay.h"
#include "engine/sdl/SdlSpeaker.h"

namespace Quillmoor {
namespace {

/// With no display SDL falls back on drivers that show nothing.
bool HasVisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

Vec2 SizeThatFits(Vec2 screenSize) {
    constexpr float shareOfDisplay = 0.9f;
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    return screenSize *
           std::min({usable.w * shareOfDisplay / screenSize.x, usable.h * shareOfDisplay / screenSize.y, 1.0f});
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, Vec2 screenSize) {
    // The click that brings the window to the front is a touch like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Asked first, because SDL's own search for a display prints complaints; and a display server that is named but
    // gone must not send the search on to the other kind, whose library complains too. A driver set by hand holds.
    const auto isSet = [](const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable); };
    const bool hasX = isSet("DISPLAY"), hasWayland = isSet("WAYLAND_DISPLAY");
    const bool isNamed = hasX || hasWayland || isSet(SDL_HINT_VIDEODRIVER);
    if (hasX != hasWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX ? "x11" : "wayland");
    auto display = isNamed ? std::make_shared<SdlDisplay>() : nullptr;
    if (!display || !display->IsAvailable() || !HasVisibleDriver()) {
        Log::Error("There is no display to open a window on.");
        return nullptr;
    }
    const Vec2 size = SizeThatFits(screenSize);
    if (!display->Open(title, static_cast<int>(size.x), static_cast<int>(size.y),
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        Log::Error("Cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(display->window(), 180, 180);
    return std::make_unique<Window>(std::move(display), screenSize);
}

bool Window::OpenAddress(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

Window::Window(std::shared_ptr<SdlDisplay> display, Vec2 screenSize)
    : display(std::move(display)), screenSize(screenSize) {}

void Window::SetIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(display->window(), Sdl::SurfaceOver(icon.pixels.data(), icon.width, icon.height).get());
}

void Window::Run(Engine& engine, const std::function<void(double)>& step) {
    engine.SetDisplay(display);
    Audio::Current().SetSpeaker(OpenSpeaker());

    Clock& clock = Sources::clock();
    double previous = clock.Seconds();
    while (!engine.IsQuitting()) {
        if (engine.IsInBackground()) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
        if (engine.IsInBackground()) continue;

        const double start = clock.Seconds();
        step(start - std::exchange(previous, start));
        Show(engine);

        const double period = 1.0 / (engine.targetFrameRate > 0 ? engine.targetFrameRate : 60);
        const double spare = period - (clock.Seconds() - start);
        if (spare > 0) SDL_Delay(static_cast<Uint32>(spare * 1000));
    }
}

void Window::Show(Engine& engine) {
    const DrawList& list = engine.Paint(static_cast<float>(display->Letterbox(screenSize).h));
    if (list == shown) return;
    shown = list;
    display->Present(list);
}

Vec2 Window::ToScreen(int x, int y) const {
    const SDL_Rect area = display->Letterbox(screenSize);
    const float density = display->PixelDensity();
    return screenSize * Vec2{(x * density - area.x) / area.w, 1 - (y * density - area.y) / area.h};
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    Input& input = Input::Current();
    // SDL reports the first finger as the left mouse button.
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.PressAt(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.ReleaseAt(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: return input.MoveTo(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return input.TurnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
            // A held back key must not walk all the way out of the game.
            if (!event.key.repeat || event.key.keysym.sym != SDLK_ESCAPE)
                input.PressKey(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event, engine);
        case SDL_QUIT: return engine.Quit();
        default: break;
    }
}

void Window::HandleWindowEvent(int kind, Engine& engine) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED) engine.SetPaused(Engine::PauseReason::InBackground, true);
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN) {
        engine.SetPaused(Engine::PauseReason::InBackground, false);
    }
    // Whatever happened may have cost the window its picture.
    shown.view = {};
}

}  // namespace Quillmoor
