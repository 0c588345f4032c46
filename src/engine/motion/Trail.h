#pragma once

#include "engine/ui/Graphic.h"

namespace Quillmoor {

/// A line in the graphic's colour that follows its node, thinning and fading towards its tail.
class Trail : public Graphic {
public:
    /// Seconds until a point of the line is gone.
    float time = 0.25f;
    float width = 40;
    /// While off, the line already laid still fades out.
    bool emitting = true;

    void Clear() { points.clear(); }
    void Draw(Painter& painter, const Rect& rect) override;

private:
    struct Mark {
        Vec2 world;
        double born;
    };

    void Update() override;

    std::vector<Mark> points;
};

}  // namespace Quillmoor
