#pragma once

#include "base/EnumNames.h"

namespace Quillmoor {

/// The three board items. The names stand in saves.
enum class GameItemType { Magnifier, Hint, Shuffle };

inline EnumNames NamesOf(GameItemType) {
    static constexpr std::string_view names[] = {"Magnifier", "Hint", "Shuffle"};
    return names;
}

}  // namespace Quillmoor
