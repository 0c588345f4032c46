#pragma once

#include <algorithm>

#include "base/Geometry.h"

/// A word's label on a level's picture, which the editor must show as the game does.
namespace Quillmoor::PictureLabel {

/// In the game's canvas units, in which the picture is this wide.
inline constexpr float pictureWidth = 904;
inline constexpr float height = 50;
inline constexpr int fontSize = 32;
/// On either side of the letters.
inline constexpr float margin = 16;
inline constexpr float sliceScale = height / 80;

/// The offset from its pin that is nearest to `offset` and leaves the whole label on the picture.
/// The pin counts from the picture's centre.
inline Vec2 KeepOnPicture(Vec2 pin, Vec2 offset, Vec2 labelSize, Vec2 pictureSize) {
    for (const int axis : {0, 1}) {
        const float limit = std::max((pictureSize[axis] - labelSize[axis]) / 2, 0.0f);
        offset[axis] = std::clamp(offset[axis], -limit - pin[axis], limit - pin[axis]);
    }
    return offset;
}

}  // namespace Quillmoor::PictureLabel
