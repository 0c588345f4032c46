#pragma once

#include "engine/ui/Graphic.h"

namespace Quillmoor {

/// A straight line in the graphic's colour, between two points of its node's space.
class Line : public Graphic {
public:
    Vec2 from;
    Vec2 to;
    float width = 4;

    void Draw(Painter& painter, const Rect& rect) override;
};

}  // namespace Quillmoor
