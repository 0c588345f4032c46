#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Layout.h"

namespace Quillmoor {

/// Moves its content inside a viewport, by drag and by wheel, with inertia and elastic ends.
/// Content shorter than the viewport rests at the top, or at the left.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// A child of `viewport`.
    Ref<Node> content;
    /// The node's own rectangle unless set. Give it a `Mask` to clip the content.
    Ref<Node> viewport;
    Axis direction = Axis::Vertical;
    /// While off, the content stops dead at its ends.
    bool elastic = true;

    /// 0 shows the content's bottom or left end, 1 its top or right end; beyond them while it is pulled too far.
    Vec2 NormalizedPosition() const;
    void StopMovement() { velocity = 0; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void Awake() override;
    void Update() override;
    /// The content in the viewport's space.
    Rect ContentBounds() const;

private:
    int axis() const { return static_cast<int>(direction); }
    /// The move that would bring the content back within its ends.
    float Overshoot() const;
    void Move(float distance);

    bool dragging = false;
    /// Moving by the wheel, which never pulls past an end.
    bool wheeling = false;
    float velocity = 0;
    float draggedThisFrame = 0;
};

}  // namespace Quillmoor
