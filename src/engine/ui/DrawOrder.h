#pragma once

#include <vector>

#include "base/Geometry.h"

namespace Quillmoor {

class Graphic;
class Node;

/// What the masks above a node leave of the world.
struct ClipArea {
    Rect bounds{{-1e9f, -1e9f}, {1e9f, 1e9f}};
    /// The innermost mask with round corners, if any.
    Rect rounded;
    float radius = 0;
};

/// A graphic, and where it lands in the world.
struct Placement {
    Graphic* graphic;
    Affine transform;
    /// In the node's own space.
    Rect rect;
    ClipArea clip;
    /// Of all the groups above it.
    float alpha;
    int sortingOrder;
    int sequence;

    bool Contains(Vec2 point) const;
    /// What the masks leave of it, in the world.
    Rect Bounds() const { return transform.Bounds(rect).Intersection(clip.bounds); }
};

/// Flattens a subtree into its graphics, back to front. Its storage is reused from one call to the next.
class DrawOrder {
public:
    enum class Purpose {
        /// Leaves out what has faded away.
        Drawing,
        /// Leaves out what lets touches through.
        Touching,
    };

    const std::vector<Placement>& Collect(const Node& root, Purpose purpose);

private:
    void Visit(const Node& node, const Placement& parent);

    Purpose purpose = Purpose::Drawing;
    std::vector<Placement> placements;
};

}  // namespace Quillmoor
