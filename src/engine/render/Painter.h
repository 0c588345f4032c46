#pragma once

#include <span>

#include "base/Color.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DrawOrder.h"

namespace Quillmoor {

class Font;

struct Corner {
    Vec2 position;
    /// Within the brush: (0, 0) is its lower left corner, (1, 1) its upper right.
    Vec2 uv;
    Color color;
};

/// Adds to `outline` the points of a rectangle with round corners, counter-clockwise.
void AppendRoundedRect(std::vector<Vec2>& outline, const Rect& rect, float radius);

/// What a graphic draws with. Shapes are given in the node's space; masks cut them here, and so cost no draw call.
class Painter {
public:
    /// Paints a subtree. The list is valid until the next call.
    const DrawList& Paint(const Node& root, const Rect& view, float pixelsPerUnit, Color background);

    /// The sprite at the sharpness needed when each of its pixels covers `scale` units.
    Brush BrushFor(const Sprite& sprite, float scale);
    Brush SolidBrush() { return BrushFor(*Sprite::Solid(), 1000); }
    /// A glyph for a font size, fattened all round by `grow` ems.
    const Atlas::Entry& GlyphFor(Font& font, unsigned glyph, float size, float grow);

    void Quad(const Brush& brush, const Rect& rect, const Rect& uv, Color color);
    /// Convex, or at least wholly visible from its first corner.
    void Polygon(const Brush& brush, std::span<const Corner> corners);
    /// For a graphic that draws in another space than its node's.
    void SetTransform(const Affine& toWorld);
    /// The size of a screen pixel in the present space.
    float PixelSize() const { return 1 / sharpness; }

private:
    void Clip(const Rect& bounds);
    void CutAlong(Vec2 from, Vec2 to);
    void Emit(const Brush& brush);

    Atlas atlas;
    DrawOrder order;
    DrawList list;
    float pixelsPerUnit = 1;

    const Placement* placement = nullptr;
    Affine transform;
    /// Screen pixels per unit of the present space.
    float sharpness = 1;

    std::vector<Corner> shape;
    std::vector<Corner> cutShape;
    std::vector<Vec2> cutter;
};

}  // namespace Quillmoor
