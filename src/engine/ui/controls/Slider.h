#pragma once

#include "base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Quillmoor {

/// Picks a number by pressing or dragging along its node's width.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    /// A child. It is kept as wide and high as the slider is high.
    Ref<Node> handle;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue) { value = std::clamp(newValue, minValue, maxValue); }

    bool IsTappable() const override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Awake() override;
    void Update() override;
    /// What the handle's centre can reach.
    Rect Travel() const;

    float value = 0;
};

}  // namespace Quillmoor
