#pragma once

#include <map>

#include "engine/render/Display.h"
#include "engine/sdl/Handles.h"

namespace Quillmoor {

/// A window with its renderer.
class SdlDisplay : public Display {
public:
    /// Starts the video subsystem; check `IsAvailable`.
    SdlDisplay() = default;

    bool IsAvailable() const { return static_cast<bool>(video); }
    bool Open(const std::string& title, int width, int height, Uint32 windowFlags);
    SDL_Window* window() const { return ownWindow.get(); }

    /// Where a picture of these proportions lies in the window, in pixels from its top left corner.
    SDL_Rect Letterbox(Vec2 proportions) const;
    /// Pixels of the drawing surface to a unit of the window's events.
    float PixelDensity() const;

    void Present(const DrawList& list);
    std::optional<Bitmap> Capture(const DrawList& list, int width, int height) override;

private:
    using Uploads = std::map<std::weak_ptr<Texture>, Sdl::Owned<SDL_Texture>, std::owner_less<>>;

    void Draw(const DrawList& list, const SDL_Rect& area);
    SDL_Texture* Uploaded(const std::shared_ptr<Texture>& texture);

    Sdl::Subsystem video{SDL_INIT_VIDEO};
    Sdl::Owned<SDL_Window> ownWindow;
    Sdl::Owned<SDL_Renderer> renderer;
    Uploads uploads;
    std::vector<SDL_Vertex> vertices;
};

}  // namespace Quillmoor
