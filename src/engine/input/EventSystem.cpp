/*
 * Turns the frame's touch and wheel into handler calls on nodes. Step is the entry point and
 * stores the pause state first, because IsReachable reads it. A position goes through RaycastAll
 * and ReachableAt to the topmost node, and NearestWith climbs from there to a node with a live
 * handler. Press remembers the pressed and dragged nodes, Move may turn the press into a drag, and
 * Release forgets both and decides whether there was a click.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace Quillmoor {
namespace {

constexpr float dragThreshold = 16;

template <class Handler>
std::vector<Handler*> HandlersOn(const Node* node) {
    std::vector<Handler*> handlers;
    if (!node) return handlers;
    for (Component* component : node->Components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsLive()) handlers.push_back(handler);
    }
    return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
    while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
    return node;
}

// Parameter and Argument are deduced separately, so one template serves handlers that take a
// reference and those that take a plain float. The handlers are gathered before the first call,
// and a null node simply has none.
template <class Handler, class Parameter, class Argument>
void Send(const Node* node, void (Handler::*method)(Parameter), const Argument& argument) {
    for (Handler* handler : HandlersOn<Handler>(node)) (handler->*method)(argument);
}

}  // namespace

std::vector<Node*> EventSystem::RaycastAll(Vec2 point) {
    std::vector<Node*> hits;
    for (const Placement& placed : order.Collect(Scene::Top(), DrawOrder::Purpose::Touching)) {
        if (placed.graphic->raycastTarget && placed.Contains(point)) hits.push_back(&placed.graphic->node());
    }
    std::ranges::reverse(hits);
    return hits;
}

bool EventSystem::IsReachable(const Node& node) const {
    return (enabled && !paused) || node.IsInside(Scene::SystemLayer());
}

// Only the topmost hit counts. If it is unreachable the result is null, not the next node below,
// so an unreachable graphic still covers what lies under it.
Node* EventSystem::ReachableAt(Vec2 point) {
    const auto hits = RaycastAll(point);
    return !hits.empty() && IsReachable(*hits.front()) ? hits.front() : nullptr;
}

Node* EventSystem::TapTargetAt(Vec2 point) {
    Node* target = NearestWith<PressHandler>(ReachableAt(point));
    return std::ranges::any_of(HandlersOn<PressHandler>(target), &PressHandler::IsTappable) ? target : nullptr;
}

void EventSystem::Step(bool gameIsPaused) {
    paused = gameIsPaused;
    // A node can become unreachable in the middle of a touch, for instance when the game pauses.
    // Its handlers then hear the end of the press or drag, but no click.
    if ((pressed && !IsReachable(*pressed)) || (dragged && !IsReachable(*dragged))) Release(false);

    const Vec2 point = Camera::Current().ScreenToWorld(Input::PointerPosition());
    if (Input::Wheel() != 0)
        Send(NearestWith<WheelHandler>(ReachableAt(point)), &WheelHandler::OnWheel, Input::Wheel());

    // AnyTouch also returns a touch that is hidden from the game, which the handlers here must
    // still receive.
    const auto& touch = Input::Current().AnyTouch();
    if (!touch) return;
    switch (touch->phase) {
        case TouchPhase::Began: return Press(point);
        case TouchPhase::Moved: return Move(point);
        case TouchPhase::Stationary: return;
        case TouchPhase::Ended: event.position = point; return Release(true);
        case TouchPhase::Canceled: return Release(false);
    }
}

void EventSystem::Press(Vec2 point) {
    Node* hit = ReachableAt(point);
    if (paused || (hit && hit->IsInside(Scene::SystemLayer()))) Input::Current().HideTouchFromGame();
    event = {.position = point, .pressPosition = point};
    // These may be different nodes, such as a button and the list around it. Move settles which of
    // them keeps the touch.
    pressed = NearestWith<PressHandler>(hit);
    dragged = NearestWith<DragHandler>(hit);
    Send(pressed.get(), &PressHandler::OnPointerDown, event);
}

void EventSystem::Move(Vec2 point) {
    event.delta = point - std::exchange(event.position, point);
    // The distance is measured from the press, not from the last event. After a press at (0, 0), a
    // move to (10, 0) changes nothing; a further move to (16, 0) starts the drag, and both
    // OnBeginDrag and the first OnDrag get a delta of (6, 0).
    if (dragged && !dragging && Distance(point, event.pressPosition) >= dragThreshold) {
        dragging = true;
        // A list that starts to scroll takes the touch away from the button inside it.
        if (pressed != dragged) Send(std::exchange(pressed, nullptr).get(), &PressHandler::OnPointerUp, event);
        Send(dragged.get(), &DragHandler::OnBeginDrag, event);
    }
    if (dragging) Send(dragged.get(), &DragHandler::OnDrag, event);
}

void EventSystem::Release(bool mayClick) {
    // The members are emptied before a handler runs, so the state already reads as released during
    // the calls below.
    Node* wasPressed = std::exchange(pressed, nullptr).get();
    Node* wasDragged = std::exchange(dragged, nullptr).get();
    Send(wasPressed, &PressHandler::OnPointerUp, event);
    if (std::exchange(dragging, false)) return Send(wasDragged, &DragHandler::OnEndDrag, event);
    // The target is looked up again at the lift position: a finger that slid off the button
    // without starting a drag does not click.
    if (mayClick && wasPressed && wasPressed == NearestWith<PressHandler>(ReachableAt(event.position))) {
        Send(wasPressed, &PressHandler::OnPointerClick, event);
    }
}

}  // namespace Quillmoor
