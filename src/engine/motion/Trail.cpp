/*
 * Update drops the marks that have aged out and lays a new one once the node has moved far enough;
 * Draw joins neighbouring marks into a tapering ribbon.
 */
#include "engine/motion/Trail.h"

#include "engine/render/Painter.h"

namespace Quillmoor {

void Trail::Update() {
    constexpr float shortestSegment = 4;
    std::erase_if(points, [&](const Mark& mark) { return GameTime::HasReached(mark.born + time); });
    const Vec2 here = node().WorldPosition();
    if (emitting && (points.empty() || Distance(points.back().world, here) >= shortestSegment)) {
        points.push_back({here, GameTime::Now()});
    }
}

void Trail::Draw(Painter& painter, const Rect&) {
    if (points.size() < 2) return;
    // Marks are kept in world space, so the node's transform must not be applied again.
    painter.SetTransform({});
    const Brush brush = painter.SolidBrush();
    Corner left, right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 along = points[std::min(i + 1, points.size() - 1)].world - points[i == 0 ? 0 : i - 1].world;
        // A mark 0.1 s old with time 0.25 has strength 0.6, so a width of 40 shrinks to 24, 12 to
        // each side.
        const float strength = Clamp01(1 - static_cast<float>(GameTime::Now() - points[i].born) / time);
        const Vec2 side = Vec2{-along.y, along.x} * (width * strength / 2 / std::max(along.Length(), 1.0f));
        const Color tint = color.WithAlpha(color.a * strength);
        const Corner corners[] = {left, right, {points[i].world - side, {}, tint}, {points[i].world + side, {}, tint}};
        if (i > 0) painter.Polygon(brush, corners);
        right = corners[2];
        left = corners[3];
    }
}

}  // namespace Quillmoor
