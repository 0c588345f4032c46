#pragma once

#include "engine/render/Sprite.h"

namespace Quillmoor {

/// The pictures of one style of gift box: its two bodies, its shadow and its lid.
struct Sprites {
    SpritePtr sprites1;
    SpritePtr sprites2;
    SpritePtr spritesShadow;
    SpritePtr spritesTop;
};

}  // namespace Quillmoor
