#pragma once

#include <vector>

#include "base/Geometry.h"
#include "engine/render/Texture.h"

namespace Quillmoor {

/// One picture as triangles in the world, grouped into as few draw calls as their order allows.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;

        bool operator==(const Vertex&) const = default;
    };

    struct Batch {
        std::shared_ptr<Texture> texture;
        int firstIndex = 0;
        int indexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// The part of the world that fills the picture.
    Rect view;
    Pixel background;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    bool operator==(const DrawList&) const = default;
};

}  // namespace Quillmoor
