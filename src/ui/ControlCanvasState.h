#pragma once

#include "base/EnumNames.h"

namespace Quillmoor {

/// The base screen that is up. `ControlCanvas` stands for any open overlay, `Other` for a level's intro.
enum class ControlCanvasState { Loading, Main, Game, ControlCanvas, Other };

inline EnumNames NamesOf(ControlCanvasState) {
    static constexpr std::string_view names[] = {"Loading", "Main", "Game", "ControlCanvas", "Other"};
    return names;
}

}  // namespace Quillmoor
