/*
 * Turns the pointer's position into a value, and the value into the handle's place. Both go
 * through Travel, so that the handle sits where a drag would set its value.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Quillmoor {

void Slider::Awake() {
    CatchTouches(node());
}

void Slider::SetValue(float newValue) {
    const float previous = value;
    SetValueWithoutNotify(newValue);
    if (value != previous) onValueChanged.Raise(value);
}

bool Slider::IsTappable() const {
    return interactable && CanvasGroup::Allows(node());
}

Rect Slider::Travel() const {
    return node().LocalRect().Shrunk(Insets::All(node().Size().y / 2));
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect travel = Travel();
    if (!IsTappable() || travel.Width() <= 0) return;
    SetValue(Lerp(minValue, maxValue, (node().WorldToLocal(event.position).x - travel.min.x) / travel.Width()));
}

void Slider::Update() {
    // An empty range would divide by zero.
    if (!handle || maxValue <= minValue) return;
    handle->SetSize({node().Size().y, node().Size().y});
    handle->SetLocalPosition(Travel().PointAt({(value - minValue) / (maxValue - minValue), 0.5f}));
}

}  // namespace Quillmoor
