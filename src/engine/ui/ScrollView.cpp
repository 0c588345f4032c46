/*
 * Turns drags and wheel notches into shifts of the content along one axis. A drag moves the
 * content at once and adds up its distance, from which Update derives a velocity. After the
 * release, that velocity drives the glide, or the spring back while Overshoot reports a gap. Drags
 * and Update both shift the content through Move, which stops it at its ends when `elastic` is off
 * or the wheel is at work.
 */
#include "engine/ui/ScrollView.h"

#include "engine/motion/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Quillmoor {
namespace {

/// The share of its speed that the content keeps after gliding for a second.
constexpr float glide = 0.1f;
// The same share for the wheel. One notch from rest travels about 2600 / ln(1e6), or 188 units.
constexpr float wheelGlide = 1e-6f;
constexpr float wheelSpeed = 2600;
constexpr float restSpeed = 8;
constexpr float springTime = 0.1f;
/// How far past an end the content can be pulled.
constexpr float longestPull = 320;

}  // namespace

void ScrollView::Awake() {
    if (!viewport) viewport = node();
    CatchTouches(*viewport);
}

Rect ScrollView::ContentBounds() const {
    return Affine::From(content->LocalPosition(), 0, content->scale).Bounds(content->LocalRect());
}

float ScrollView::Overshoot() const {
    const Rect view = viewport->LocalRect(), bounds = ContentBounds();
    const float lowGap = bounds.min[axis()] - view.min[axis()];
    const float highGap = view.max[axis()] - bounds.max[axis()];
    // The two gaps add up to the viewport's length less the content's, so this is content that
    // fits, and it is brought to the top or the left. Otherwise only a gap counts: a view of 0 to
    // 100 over content from 20 to 220 gives -20.
    if (lowGap + highGap >= 0) return direction == Axis::Vertical ? highGap : -lowGap;
    return lowGap > 0 ? -lowGap : std::max(highGap, 0.0f);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = viewport->LocalRect(), bounds = ContentBounds();
    const float travel = (bounds.Size() - view.Size())[axis()];
    Vec2 position;
    // Without travel the axis number serves as the resting end: 1 is the top, 0 the left.
    position[axis()] = travel > 0 ? (view.min - bounds.min)[axis()] / travel : static_cast<float>(axis());
    return position;
}

void ScrollView::Move(float distance) {
    content->anchoredPosition[axis()] += distance;
    if (elastic && !wheeling) return;
    if (const float overshoot = Overshoot(); overshoot != 0) {
        content->anchoredPosition[axis()] += overshoot;
        StopMovement();
    }
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = CanvasGroup::Allows(*viewport);
    wheeling = false;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    float distance = viewport->LocalToWorld().Inverse().Vector(event.delta)[axis()];
    // Overshoot is the way back, so an opposite sign means pulling further out. At 160 past the
    // end, the content follows by 0.5 * (1 - 160 / 320), a quarter of the movement; at 320 it
    // stops following.
    if (const float overshoot = Overshoot(); overshoot * distance < 0) {
        distance *= 0.5f * Clamp01(1 - std::abs(overshoot) / longestPull);
    }
    draggedThisFrame += distance;
    Move(distance);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    if (dragging || !CanvasGroup::Allows(*viewport)) return;
    // Notches add up while the wheel is at work, but what is left of a drag's glide is dropped.
    velocity = (wheeling ? velocity : 0) + notches * (direction == Axis::Vertical ? -wheelSpeed : wheelSpeed);
    wheeling = true;
}

void ScrollView::Update() {
    const float step = GameTime::Delta();
    // Taken before the early return, so that a frame without a time step does not pass its
    // distance on to the next.
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (!content || step == 0) return;

    if (dragging) {
        // Averages over several frames: at 60 a second, each moves the velocity a quarter of the
        // way. A finger that rests before it lifts therefore leaves little glide.
        velocity = Lerp(velocity, dragged / step, Clamp01(step * 15));
    } else if (const float overshoot = Overshoot(); std::abs(overshoot) > 0.01f) {
        Move(SmoothDamp(0.0f, overshoot, velocity, springTime));
    } else {
        // The power of the time step makes the slowdown independent of the frame rate.
        velocity *= std::pow(wheeling ? wheelGlide : glide, step);
        if (std::abs(velocity) < restSpeed) velocity = 0, wheeling = false;
        if (velocity != 0) Move(velocity * step);
    }
}

}  // namespace Quillmoor
