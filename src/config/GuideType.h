#pragma once

#include "base/EnumNames.h"

namespace Quillmoor {

/// The tutorial guides. A pending one is saved by its name.
enum class GuideType {
    None,
    RemoveWord,
    LevelClues,
    WordDefinition,
    BonusButton,
    GameItemShuffle,
    GameItemHint,
    GameItemMagnifier,
    GameItemFromShop,
    RemoveWordReverse
};

inline EnumNames NamesOf(GuideType) {
    static constexpr std::string_view names[] = {
        "None",         "RemoveWord",        "LevelClues",       "WordDefinition",   "BonusButton", "GameItemShuffle",
        "GameItemHint", "GameItemMagnifier", "GameItemFromShop", "RemoveWordReverse"};
    return names;
}

}  // namespace Quillmoor
