#pragma once

#include "base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Quillmoor {

/// An unseen patch that reports swipes and taps.
class DragTestPlane : public Component, public PressHandler, public DragHandler {
public:
    /// With the way from the swipe's start to its end.
    Event<Vec2> onEndDrag;
    Event<> onClick;

    void OnBeginDrag(const PointerEvent& event) override { beginPoint = event.pressPosition; }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event.position - beginPoint); }
    void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }

private:
    Vec2 beginPoint;
};

}  // namespace Quillmoor
