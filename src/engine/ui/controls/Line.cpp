/*
 * Draws a line as three strips side by side: a solid core between two that fade to transparent.
 * Each strip lies between two signed distances from the line's middle, measured along its unit
 * normal.
 */
#include "engine/ui/controls/Line.h"

#include "engine/render/Painter.h"

namespace Quillmoor {

void Line::Draw(Painter& painter, const Rect&) {
    const float length = Distance(from, to);
    // Without a length there is no direction, and the next step would divide by zero.
    if (length == 0) return;
    const Vec2 across = Vec2{from.y - to.y, to.x - from.x} / length;
    const Brush brush = painter.SolidBrush();
    const auto band = [&](float near, Color nearColor, float far, Color farColor) {
        constexpr Vec2 uv{0.5f, 0.5f};
        const Corner corners[] = {{from + across * near, uv, nearColor},
                                  {to + across * near, uv, nearColor},
                                  {to + across * far, uv, farColor},
                                  {from + across * far, uv, farColor}};
        painter.Polygon(brush, corners);
    };
    // Both edges fade out over a pixel, in place of anti-aliasing.
    const float core = std::max(width - painter.PixelSize(), 0.0f) / 2, rim = core + painter.PixelSize();
    // Width 4 with a pixel of 1 gives a core of 1.5 and a rim of 2.5, half faded at the true edge,
    // 2.
    band(-rim, color.WithAlpha(0), -core, color);
    band(-core, color, core, color);
    band(core, color, rim, color.WithAlpha(0));
}

}  // namespace Quillmoor
