/*
 * Passes the start, the moves and the end of a drag on to subscribers, with the pointer event
 * unchanged. On waking it calls CatchTouches for its node.
 */
#pragma once

#include "base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"

namespace Quillmoor {

/// Offers the drags that start on its node as events.
class DragTrigger : public Component, public DragHandler {
public:
    // Subscribers get a reference, so they should copy what they want to keep.
    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onEndDrag;

    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }

private:
    void Awake() override { CatchTouches(node()); }
};

}  // namespace Quillmoor
