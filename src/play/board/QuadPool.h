#pragma once

#include <vector>

#include "engine/scene/Prefab.h"

namespace Quillmoor {

class ImageQuad;

/// The letter tiles that are not on a board. They wait, inactive, under one parent.
class QuadPool {
public:
    QuadPool(Prefab pre, Node& parent) : pre(pre), parent(parent) {}

    /// A tile that is ready for use; a new one when none waits.
    ImageQuad& GetObject();
    /// A tile that is waiting already is ignored.
    void SetObject(ImageQuad& tile);
    void Increment();

private:
    Prefab pre;
    Ref<Node> parent;
    std::vector<Ref<ImageQuad>> pool;
};

}  // namespace Quillmoor
