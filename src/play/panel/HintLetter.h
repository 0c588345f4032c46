#pragma once

#include "base/Geometry.h"

namespace Quillmoor {

/// The letter that a hint has just revealed in a word panel, in the world.
struct HintLetter {
    Vec2 position;
    float size = 0;
    /// The word is now spelled out.
    bool isLast = false;
};

}  // namespace Quillmoor
