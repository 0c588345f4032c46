/*
 * Translates a prompt into SDL's message box structures, shows it, and hands back the choice.
 */
#include "engine/sdl/Prompt.h"

#include <SDL.h>

#include "base/Log.h"

namespace Quillmoor {

std::optional<int> Prompt::Ask() const {
    std::vector<SDL_MessageBoxButtonData> row;
    for (const std::string& text : buttons) {
        // The button's id is its place in the list, so SDL's answer needs no translation.
        const int index = static_cast<int>(row.size());
        row.push_back({0, index, text.c_str()});
        if (index == defaultButton) row.back().flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    }
    // Indexed by `Icon`, so the order must match its enumerators.
    constexpr Uint32 icons[] = {SDL_MESSAGEBOX_INFORMATION, SDL_MESSAGEBOX_WARNING, SDL_MESSAGEBOX_ERROR};
    const SDL_MessageBoxData box{.flags = icons[static_cast<int>(icon)] | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .title = title.c_str(),
                                 .message = message.c_str(),
                                 .numbuttons = static_cast<int>(row.size()),
                                 .buttons = row.data()};
    // Stays negative when the box fails, and SDL reports -1 too when it is closed without a
    // button.
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) Log::Error("Cannot show a prompt: {}", SDL_GetError());
    return pressed < 0 ? std::nullopt : std::optional(pressed);
}

}  // namespace Quillmoor
