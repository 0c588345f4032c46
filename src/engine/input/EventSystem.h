#pragma once

#include "base/Ref.h"
#include "engine/Ambient.h"
#include "engine/input/Pointer.h"
#include "engine/ui/DrawOrder.h"

namespace Quillmoor {

/// Turns the touch and the wheel into pointer events for the components under them.
class EventSystem : public Ambient<EventSystem>, public Tracked {
public:
    /// While off, only the device's own layer reacts.
    bool enabled = true;

    /// The raycast targets at a world position, topmost first.
    std::vector<Node*> RaycastAll(Vec2 point);
    /// The node that a click at this position would go to, if it would do anything.
    Node* TapTargetAt(Vec2 point);

    void Step(bool gameIsPaused);

private:
    Node* ReachableAt(Vec2 point);
    bool IsReachable(const Node& node) const;
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(bool mayClick);

    DrawOrder order;
    bool paused = false;
    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool dragging = false;
};

}  // namespace Quillmoor
