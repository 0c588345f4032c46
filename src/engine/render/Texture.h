#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace Quillmoor {

/// Pixels that a display can draw from. The display keeps its own copy, and refreshes the rows that are marked.
struct Texture : std::enable_shared_from_this<Texture> {
    explicit Texture(Bitmap pixels) : bitmap(std::move(pixels)) {}

    Bitmap bitmap;
    int firstStaleRow = 0;
    int endStaleRow = 0;
};

}  // namespace Quillmoor
