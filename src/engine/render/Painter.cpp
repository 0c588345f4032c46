/*
 * Turns a node tree into one DrawList. Paint walks the placements in drawing order, and each
 * graphic calls back with Quad or Polygon, which moves the shape into world space, rejects it if
 * it lies outside, cuts it to the mask and emits triangles. BrushFor and GlyphFor supply the
 * texture part, from the atlas where it fits, at a sharpness that follows from the present
 * transform. `placement`, `transform` and the shape buffers belong to the graphic being drawn, so
 * shapes can be drawn only during Paint.
 */
#include "engine/render/Painter.h"

#include "engine/text/Font.h"
#include "engine/ui/Graphic.h"

namespace Quillmoor {
namespace {

Pixel ToPixel(Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// Glyphs are rasterised a little larger than they are shown, which keeps them crisp between pixels,
/// and only at these sizes, so that a text that pops does not fill the atlas.
constexpr int glyphSizes[] = {16, 23, 32, 45, 64, 90, 128, 181, 256};
constexpr float glyphOversampling = 1.25f;
constexpr float growSteps = 200;

}  // namespace

void AppendRoundedRect(std::vector<Vec2>& outline, const Rect& rect, float radius) {
    constexpr int stepsPerCorner = 8;
    constexpr Vec2 corners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    radius = std::clamp(radius, 0.0f, std::max(0.0f, std::min(rect.Width(), rect.Height()) / 2));
    const Rect centres = rect.Shrunk(Insets::All(radius));
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= stepsPerCorner; ++step) {
            // Corner 0 sweeps from 0 to 90 degrees about the upper right centre, corner 1 from 90
            // to 180 about the upper left, and so on; both ends are included, so straight edges
            // join the arcs.
            const float angle = 90 * (corner + static_cast<float>(step) / stepsPerCorner);
            outline.push_back(centres.PointAt(corners[corner]) + Heading(angle) * radius);
        }
    }
}

const DrawList& Painter::Paint(const Node& root, const Rect& view, float pixels, Color background) {
    // Must come before the first brush is fetched, since it can drop the pages that brushes point
    // into.
    atlas.Tidy();
    pixelsPerUnit = pixels;
    list.view = view;
    list.background = ToPixel(background);
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();

    for (const Placement& placed : order.Collect(root, DrawOrder::Purpose::Drawing)) {
        // Skipping flattened nodes also keeps a zero transform from making sharpness 0, by which
        // PixelSize divides.
        if (placed.clip.bounds.IsEmpty() || placed.transform.Determinant() == 0) continue;
        placement = &placed;
        SetTransform(placed.transform);
        placed.graphic->Draw(*this, placed.rect);
    }
    return list;
}

void Painter::SetTransform(const Affine& toWorld) {
    const auto squared = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
    transform = toWorld;
    // The longer axis decides, so a node stretched one way is still sharp along it.
    sharpness = pixelsPerUnit * std::sqrt(std::max(squared(toWorld.xAxis), squared(toWorld.yAxis)));
}

Brush Painter::BrushFor(const Sprite& sprite, float scale) {
    // Halve for as long as that leaves nearly a pixel of the sprite to a pixel of the screen.
    constexpr float halveBelow = 0.56f;
    int level = 0;
    // At 0.3 screen pixels to a sprite pixel, one halving gives 0.6, so level 1 is chosen.
    for (float shown = scale * sharpness; shown < halveBelow && level + 1 < Sprite::levelCount; shown *= 2) ++level;

    const std::uint64_t key = sprite.Id() * Sprite::levelCount + level;
    if (const auto* entry = atlas.Find(key)) return entry->brush;
    Texture& texture = sprite.Level(level);
    if (std::max(texture.bitmap.width, texture.bitmap.height) > Atlas::largestEntry)
        return {&texture, {{0, 1}, {1, 0}}};
    const Brush brush = atlas.Add(key, texture.bitmap).brush;
    // The atlas holds a copy now, so the sprite may free this level; `texture` must not be used
    // afterwards.
    sprite.Release(level);
    return brush;
}

const Atlas::Entry& Painter::GlyphFor(Font& font, unsigned glyph, float size, float grow) {
    // Size 20 at sharpness 1 asks for 25 pixels and gets 32. The search leaves out the last entry,
    // so anything above 181 falls back to 256.
    const auto pixels = static_cast<std::uint64_t>(
        *std::lower_bound(std::begin(glyphSizes), std::end(glyphSizes) - 1, size * sharpness * glyphOversampling));
    const auto growth = static_cast<std::uint64_t>(std::clamp(grow, 0.0f, 0.4f) * growSteps + 0.5f);
    // The top byte, at least 1, keeps glyphs apart from sprites, whose keys count up from small
    // ids. Below it lie 16 bits of size, 8 of growth (at most 80) and 32 of glyph.
    const std::uint64_t key = std::uint64_t(font.Number() + 1) << 56 | pixels << 40 | growth << 32 | glyph;
    if (const auto* entry = atlas.Find(key)) return *entry;
    const auto [bitmap, box] = font.Rasterise(glyph, static_cast<int>(pixels), growth / growSteps);
    return atlas.Add(key, bitmap, box);
}

void Painter::Quad(const Brush& brush, const Rect& rect, const Rect& uv, Color color) {
    if (rect.IsEmpty()) return;
    const Corner corners[] = {{rect.min, uv.min, color},
                              {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                              {rect.max, uv.max, color},
                              {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}};
    Polygon(brush, corners);
}

void Painter::Polygon(const Brush& brush, std::span<const Corner> corners) {
    if (!brush.texture || corners.empty()) return;
    shape.assign(corners.begin(), corners.end());
    Rect bounds = Rect::Around(transform.Point(shape[0].position), {});
    for (Corner& corner : shape) {
        corner.position = transform.Point(corner.position);
        bounds = bounds.Union({corner.position, corner.position});
    }
    // The view only rejects whole shapes here; cutting is done for masks alone.
    if (bounds.Intersection(placement->clip.bounds).Intersection(list.view).IsEmpty()) return;
    Clip(bounds);
    Emit(brush);
}

void Painter::Clip(const Rect& bounds) {
    const ClipArea& clip = placement->clip;
    const auto cutToOutline = [&] {
        for (std::size_t i = 0; i < cutter.size(); ++i) CutAlong(cutter[i], cutter[(i + 1) % cutter.size()]);
    };
    if (!Covers(clip.bounds, bounds)) {
        const auto [min, max] = clip.bounds;
        // Counter-clockwise, like the rounded outline, because CutAlong keeps the left side.
        cutter = {min, {max.x, min.y}, max, {min.x, max.y}};
        cutToOutline();
    }
    // A round corner cuts in by about 0.293 of its radius along each axis, so a shape inside the
    // rectangle shrunk by 0.3 cannot touch it.
    if (clip.radius > 0 && !Covers(clip.rounded.Shrunk(Insets::All(clip.radius * 0.3f)), bounds)) {
        cutter.clear();
        AppendRoundedRect(cutter, clip.rounded, clip.radius);
        cutToOutline();
    }
}

/// Keeps what lies to the left of the line.
void Painter::CutAlong(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Points of a rounded corner can nearly coincide, and a line between them has no dependable
    // direction.
    if (std::abs(along.x) + std::abs(along.y) < 1e-3f) return;
    const auto side = [&](const Corner& corner) {
        return along.x * (corner.position.y - from.y) - along.y * (corner.position.x - from.x);
    };
    cutShape.clear();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Corner& a = shape[i];
        const Corner& b = shape[(i + 1) % shape.size()];
        if (side(a) >= 0) cutShape.push_back(a);
        if ((side(a) >= 0) == (side(b) >= 0)) continue;
        // One end is inside and the other outside, so the divisor is not zero. Values of 3 and -1
        // put the crossing at 0.75, where uv and colour are blended as well.
        const float t = side(a) / (side(a) - side(b));
        cutShape.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    shape.swap(cutShape);
}

void Painter::Emit(const Brush& brush) {
    if (shape.size() < 3) return;
    // Only the last batch can grow: joining an earlier one with the same texture would break the
    // painting order.
    if (list.batches.empty() || list.batches.back().texture.get() != brush.texture) {
        list.batches.push_back({brush.texture->shared_from_this(), static_cast<int>(list.indices.size())});
    }
    const int first = static_cast<int>(list.vertices.size());
    for (const auto& [position, uv, color] : shape) {
        list.vertices.push_back({position, ToPixel(color.WithAlpha(color.a * placement->alpha)), brush.uv.PointAt(uv)});
    }
    // A fan from the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3, hence
    // Polygon's demand on the shape.
    for (int last = first + 2; last < std::ssize(list.vertices); ++last) {
        for (const int index : {first, last - 1, last}) list.indices.push_back(index);
        list.batches.back().indexCount += 3;
    }
}

}  // namespace Quillmoor
