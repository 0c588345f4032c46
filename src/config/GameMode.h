#pragma once

#include "base/EnumNames.h"

namespace Quillmoor {

/// The three ways to play. The names stand in resource paths and in saves.
enum class GameMode { Normal, Bible, DailyChallenge };

inline EnumNames NamesOf(GameMode) {
    static constexpr std::string_view names[] = {"Normal", "Bible", "DailyChallenge"};
    return names;
}

}  // namespace Quillmoor
