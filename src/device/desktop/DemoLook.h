#pragma once

#include "engine/ui/Image.h"

namespace Quillmoor {

/// The plain look of what the stand-ins draw over the game, which no one should take for the game's own.
namespace demo {

inline constexpr Color slate = Color::Hex(0x232b38);
inline constexpr Color lightSlate = Color::Hex(0x39455a);
inline constexpr Color paleInk = Color::Hex(0xaab6c9);
inline constexpr Color yellow = Color::Hex(0xffc933);

Node& Child(Node& parent, std::string_view name, Vec2 position, Vec2 size);
Image& Plate(Node& node, Color color, float cornerRadius = 0);
void Glyph(Node& parent, std::string_view icon, float size, Color color);
void Line(Node& node, std::string_view words, int fontSize, Color color);

}  // namespace demo

}  // namespace Quillmoor
