#pragma once

#include <string>

namespace Quillmoor {

/// A look that the player can buy: a sprite set with its colour, and a background.
struct ThemeInfo {
    /// A localization key.
    std::string themeName;
    /// The position in the configured list.
    int index = 0;
    int indexTheme = 0;
    int indexBackground = 0;
    int themePrice = 0;

    static void Fields(auto& self, auto field) {
        field("themeName", self.themeName);
        field("indexTheme", self.indexTheme);
        field("indexBackground", self.indexBackground);
        field("themePrice", self.themePrice);
    }
};

}  // namespace Quillmoor
