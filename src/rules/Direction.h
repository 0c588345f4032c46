#pragma once

#include "rules/Point.h"

namespace Quillmoor {

/// A way across the board. The values are flags.
enum class Direction { None = 0, Left = 1, Right = 2, Up = 4, Down = 8 };

constexpr Direction operator|(Direction a, Direction b) {
    return static_cast<Direction>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(Direction flags, Direction flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// The cell that lies `distance` cells from `from`.
constexpr Point Step(Point from, Direction direction, int distance = 1) {
    switch (direction) {
        case Direction::Left: return {from.i, from.j - distance};
        case Direction::Right: return {from.i, from.j + distance};
        case Direction::Up: return {from.i - distance, from.j};
        case Direction::Down: return {from.i + distance, from.j};
        default: return from;
    }
}

}  // namespace Quillmoor
