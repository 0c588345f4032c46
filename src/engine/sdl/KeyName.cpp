/*
 * Normalises a key's name by turning it into SDL's keycode and back.
 */
#include "engine/sdl/KeyName.h"

#include <SDL.h>

namespace Quillmoor {

std::optional<std::string> KeyName(std::string_view name) {
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) return {};
    return SDL_GetKeyName(key);
}

}  // namespace Quillmoor
