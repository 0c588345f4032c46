#pragma once

#include "base/Color.h"

/// The game's colours, text styles and drawing order. Templates take them from here and nowhere else.
namespace Quillmoor::style {

inline constexpr Color ink = Color::Hex(0x4a3423);
inline constexpr Color softInk = Color::Hex(0x8a7358);
inline constexpr Color cream = Color::Hex(0xfffaee);
/// Wells and rules on a cream panel.
inline constexpr Color sand = Color::Hex(0xf1e4c8);
inline constexpr Color stone = Color::Hex(0xcdbfa6);
inline constexpr Color white = Color::White();
inline constexpr Color blue = Color::Hex(0x3d8de6);
inline constexpr Color green = Color::Hex(0x4cb944);
inline constexpr Color orange = Color::Hex(0xf7941d);
inline constexpr Color gold = Color::Hex(0xffcf3f);
inline constexpr Color red = Color::Hex(0xef5350);
/// The rim of white text that stands on the landscape.
inline constexpr Color night = Color::Hex(0x21466e);
/// Plates and tracks that let the landscape through.
inline constexpr Color glass = Color::Hex(0x10284a, 0.38f);
inline constexpr Color shade = Color::Hex(0x000000, 0.25f);

struct TextStyle {
    int size;
    Color color;
    /// Shares of the font size.
    float outline = 0;
    float shadow = 0;
};

/// On cream.
inline constexpr TextStyle heading{.size = 64, .color = ink};
inline constexpr TextStyle body{.size = 50, .color = ink};
inline constexpr TextStyle small{.size = 38, .color = softInk};
/// On buttons and coloured plates.
inline constexpr TextStyle bigCaption{.size = 78, .color = white, .shadow = 0.04f};
inline constexpr TextStyle caption{.size = 54, .color = white, .shadow = 0.04f};
/// On the landscape.
inline constexpr TextStyle banner{.size = 92, .color = white, .outline = 0.09f, .shadow = 0.06f};
inline constexpr TextStyle note{.size = 44, .color = white, .outline = 0.1f};

/// Sorting orders, back to front. A dimming layer goes one below what it stands behind.
namespace order {
inline constexpr int background = -10;
inline constexpr int bottomStrip = 0;
inline constexpr int board = 10;
inline constexpr int wordPanel = 20;
inline constexpr int itemBar = 30;
inline constexpr int lowerEffects = 40;
inline constexpr int home = 50;
inline constexpr int levelIntro = 55;
inline constexpr int overlay = 70;
inline constexpr int chrome = 80;
inline constexpr int aboveChrome = 90;
inline constexpr int dialog = 100;
inline constexpr int guide = 110;
inline constexpr int upperEffects = 120;
inline constexpr int loading = 130;
inline constexpr int blackCover = 200;
}  // namespace order

/// From the top of the screen to the middle of the row with the back button, the title and the coins.
inline constexpr float topRow = 92;
/// From the side of the screen to the middle of a corner button.
inline constexpr float cornerMargin = 92;

}  // namespace Quillmoor::style
