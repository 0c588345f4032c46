/*
 * Ties SDL's objects and subsystems to C++ lifetimes. One `Releaser` serves all the owned types,
 * as the pointer's type picks the overload that frees it.
 */
#pragma once

#include <memory>

#include <SDL.h>

/// Owners for SDL's objects.
namespace Quillmoor::Sdl {

struct Releaser {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using Owned = std::unique_ptr<T, Releaser>;

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    // Remembers whether the start succeeded, because SDL counts starts and stops: a stop without
    // its start would take the subsystem from another holder.
    explicit Subsystem(Uint32 flag) : flag(flag), running(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (running) SDL_QuitSubSystem(flag);
    }

    explicit operator bool() const { return running; }

private:
    Uint32 flag;
    bool running;
};

/// A view of pixels that stay the caller's.
inline Owned<SDL_Surface> SurfaceOver(const void* pixels, int width, int height) {
    // The surface copies nothing, so the pixels must outlive it, and drawing on it changes them.
    // Rows are packed: 10 pixels take 40 bytes.
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), width, height, 32,
                                                                 width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace Quillmoor::Sdl
