/*
 * Draws a sprite into a node's rectangle, either as nine slices that keep its borders or as a
 * whole that is stretched, contained or made to cover. A sprite's body is what fills the
 * rectangle, while its pad reaches beyond. For whole sprites, a stamp ties points in the rectangle
 * to points in the picture, so that a box, a rounded box or a pie can be cut out without
 * distorting it.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace Quillmoor {
namespace {

/// Draws parts of a sprite that has been stretched over `placed`.
struct Stamp {
    Painter& painter;
    Brush brush;
    Rect placed;
    Color color;

    Vec2 UvAt(Vec2 point) const {
        const Vec2 offset = point - placed.min;
        return {offset.x / placed.Width(), offset.y / placed.Height()};
    }
    Corner CornerAt(Vec2 point) const { return {point, UvAt(point), color}; }

    void Box(const Rect& rect) const { painter.Quad(brush, rect, {UvAt(rect.min), UvAt(rect.max)}, color); }

    /// With a rim of one pixel that fades out, in place of anti-aliasing.
    void Rounded(const Rect& rect, float radius) const {
        // Kept between calls to reuse their memory, so two calls must not overlap.
        static std::vector<Vec2> inner, outer;
        static std::vector<Corner> body;
        const float pixel = painter.PixelSize();
        inner.clear(), outer.clear(), body.clear();
        AppendRoundedRect(inner, rect.Shrunk(Insets::All(pixel)), radius - pixel);
        // Both outlines must have equally many points, since the rim pairs them by index.
        AppendRoundedRect(outer, rect, radius);
        for (const Vec2 point : inner) body.push_back(CornerAt(point));
        painter.Polygon(brush, body);

        for (std::size_t i = 0; i < body.size(); ++i) {
            const std::size_t next = (i + 1) % body.size();
            // Only the alpha drops, so the edge fades without changing colour. The outer points
            // reuse the inner ones' place in the picture.
            const Color clear = color.WithAlpha(0);
            const Corner rim[] = {
                body[i], {outer[i], body[i].uv, clear}, {outer[next], body[next].uv, clear}, body[next]};
            painter.Polygon(brush, rim);
        }
    }

    void Pie(const Rect& rect, float amount) const {
        const auto edgeAt = [&](float clockwise) {
            const Vec2 heading = Heading(90 - clockwise);
            // Stretches the heading until it meets a square's edge, so 45 degrees gives the corner
            // (1, 1). The rectangle's size then shapes the square.
            const Vec2 toEdge = heading / std::max(std::abs(heading.x), std::abs(heading.y));
            return CornerAt(rect.Center() + toEdge * rect.Size() / 2);
        };
        // Corners lie at odd multiples of 45 degrees, so with eighths no slice cuts across one. An
        // amount of 0.3 makes three slices, the last from 90 to 108 degrees.
        for (int eighth = 0; eighth < amount * 8; ++eighth) {
            const float from = eighth * 45.0f;
            const Corner slice[] = {CornerAt(rect.Center()), edgeAt(from), edgeAt(std::min(from + 45, amount * 360))};
            painter.Polygon(brush, slice);
        }
    }
};

}  // namespace

void Image::SetNativeSize() {
    if (sprite) node().SetSize(sprite->BodySize());
}

void Image::Draw(Painter& painter, const Rect& rect) {
    const Sprite* shown = overrideSprite ? overrideSprite.get() : sprite.get();
    // A body without width is refused because `DrawWhole` divides by it.
    if (!shown || color.a <= 0 || fillAmount <= 0 || rect.IsEmpty() || shown->BodySize().x <= 0) return;
    shown->slice == Insets{} ? DrawWhole(painter, *shown, rect) : DrawSliced(painter, *shown, rect);
}

void Image::DrawSliced(Painter& painter, const Sprite& shown, Rect rect) const {
    const int fillAxis = fill == Fill::Vertical ? 1 : 0;
    // A sliced image is made shorter instead of being cut, so its far border stays visible. A
    // radial fill counts as horizontal here.
    rect.max[fillAxis] = Lerp(rect.min[fillAxis], rect.max[fillAxis], Clamp01(fillAmount));

    // The slice is measured from the sprite's outer edge and so includes the pad. Slices of 30 and
    // pads of 10 on both sides leave 40 of border within the body.
    const Vec2 bodyBorders = shown.slice.Total() - shown.pad.Total();
    float scale = sliceScale;
    for (const int axis : {0, 1}) {
        // Shrinks the borders until opposite ones no longer overlap: 40 of border in a width of 20
        // allows at most 0.5.
        if (bodyBorders[axis] > 0) scale = std::min(scale, rect.Size()[axis] / bodyBorders[axis]);
    }
    const Rect outer = rect.Grown(shown.pad * scale);
    const Rect inner = outer.Shrunk(shown.slice * scale);
    // In the sprite's own pixels, so the scale of the borders does not matter to the picture
    // coordinates.
    const Rect source = Rect{{}, shown.Size()}.Shrunk(shown.slice);
    const Vec2 perPixel{1 / shown.Size().x, 1 / shown.Size().y};
    const Vec2 lines[] = {outer.min, inner.min, inner.max, outer.max};
    const Vec2 uvs[] = {{0, 0}, source.min * perPixel, source.max * perPixel, {1, 1}};

    const Brush brush = painter.BrushFor(shown, scale);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Quad(brush, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                         {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color * stateTint);
        }
    }
}

void Image::DrawWhole(Painter& painter, const Sprite& shown, const Rect& rect) const {
    Vec2 scale{rect.Width() / shown.BodySize().x, rect.Height() / shown.BodySize().y};
    // A body of 100 by 50 in a box of 200 by 200 is scaled by 2 to be contained, and by 4 to
    // cover.
    if (fit == Fit::Contain) scale.x = scale.y = std::min(scale.x, scale.y);
    if (fit == Fit::Cover) scale.x = scale.y = std::max(scale.x, scale.y);
    const Insets& pad = shown.pad;
    const Rect placed = Rect::Around(rect.Center(), shown.BodySize() * scale)
                            .Grown({pad.left * scale.x, pad.top * scale.y, pad.right * scale.x, pad.bottom * scale.y});
    const Stamp stamp{painter, painter.BrushFor(shown, std::max(scale.x, scale.y)), placed, color * stateTint};

    // Covering cuts off what hangs over the rectangle. Otherwise the pad is drawn too, outside the
    // body.
    Rect visible = fit == Fit::Cover ? rect : placed;
    if (fillAmount < 1) {
        // The pie leaves `cornerRadius` out of account.
        if (fill == Fill::Radial) return stamp.Pie(visible, fillAmount);
        const int axis = fill == Fill::Vertical ? 1 : 0;
        // Only the visible part shrinks while `placed` stays, so the picture is uncovered and not
        // squeezed.
        visible.max[axis] = Lerp(visible.min[axis], visible.max[axis], fillAmount);
    }
    cornerRadius > 0 ? stamp.Rounded(visible, cornerRadius) : stamp.Box(visible);
}

}  // namespace Quillmoor
