#pragma once

#include "base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Quillmoor {

/// Offers its node's presses and releases as events.
class PointerTrigger : public Component, public PressHandler {
public:
    Event<> onPointerDown;
    Event<> onPointerUp;

    void OnPointerDown(const PointerEvent&) override { onPointerDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp.Raise(); }
    bool IsTappable() const override { return false; }
};

}  // namespace Quillmoor
