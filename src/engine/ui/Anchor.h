#pragma once

#include "base/Geometry.h"

namespace Quillmoor {

/// The nine places in a box.
enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// From (0, 0) at the lower left to (1, 1) at the upper right.
constexpr Vec2 FractionOf(Anchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {column * 0.5f, 1 - row * 0.5f};
}

}  // namespace Quillmoor
