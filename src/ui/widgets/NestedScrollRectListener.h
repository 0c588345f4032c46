#pragma once

#include "engine/ui/ScrollView.h"

namespace Quillmoor {

/// Stands beside a scroll view inside a recycling list, and hands the list the drags and turns of the wheel that go
/// beyond the view's ends.
class NestedScrollRectListener : public Component, public DragHandler, public WheelHandler {
public:
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { SetNestedScroll(event, false); }
    void OnWheel(float notches) override;

    ScrollView* GetOuterScrollRect();
    /// Whether a view at this position is at an end and being pulled further.
    bool CheckNormalizedPosition(Vec2 normalizedPosition, Vec2 delta) const;
    /// Whether a view at this position has been pulled past an end.
    bool CheckOuterScrollRectPosition(Vec2 normalizedPosition) const;
    void SetNestedScroll(const PointerEvent& event, bool scroll);

protected:
    void Awake() override;

private:
    Ref<ScrollView> innerScrollRect;
    Ref<ScrollView> outerScrollRect;
    bool nestedScroll = false;
    int scrollDimension = 1;
};

}  // namespace Quillmoor
