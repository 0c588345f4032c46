#pragma once

#include "base/Geometry.h"

/// What a component implements to hear the pointer. An event starts at the topmost graphic that is a raycast target,
/// and goes to the first node from there upwards that has a live handler of its kind.
namespace Quillmoor {

/// All in world units.
struct PointerEvent {
    Vec2 position;
    /// Since the previous event.
    Vec2 delta;
    Vec2 pressPosition;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the node that was pressed, and not taken away by a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Whether a click would do anything now.
    virtual bool IsTappable() const { return true; }

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace Quillmoor
