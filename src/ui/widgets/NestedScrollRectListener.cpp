/*
 * Passes drags and wheel turns on to the surrounding list once the inner view can go no further.
 * OnDrag decides anew at each event whether the list takes part, and SetNestedScroll turns a
 * change of that decision into a begin or end call on the list. The list is looked up when first
 * needed and then kept.
 */
#include "ui/widgets/NestedScrollRectListener.h"

#include "engine/ui/RecyclingList.h"

namespace Quillmoor {

void NestedScrollRectListener::Awake() {
    innerScrollRect = node().Get<ScrollView>();
    scrollDimension = static_cast<int>(innerScrollRect->direction);
}

ScrollView* NestedScrollRectListener::GetOuterScrollRect() {
    if (!outerScrollRect) outerScrollRect = node().Parent()->GetInParents<RecyclingList>();
    return outerScrollRect.get();
}

bool NestedScrollRectListener::CheckNormalizedPosition(Vec2 normalizedPosition, Vec2 delta) const {
    const float position = normalizedPosition[scrollDimension];
    // At position 0.005 a delta of 3 goes beyond the end and counts, while -3 leads back into the
    // view and does not. The 0.01 margin treats a view that is almost at its end as there.
    return (position <= 0.01f && delta[scrollDimension] > 0) || (position >= 0.99f && delta[scrollDimension] < 0);
}

bool NestedScrollRectListener::CheckOuterScrollRectPosition(Vec2 normalizedPosition) const {
    // The small tolerance keeps rounding at 0 or 1 from passing for a pull.
    return normalizedPosition[scrollDimension] < -0.0001f || normalizedPosition[scrollDimension] > 1.0001f;
}

void NestedScrollRectListener::OnDrag(const PointerEvent& event) {
    ScrollView* outer = GetOuterScrollRect();
    if (!outer) return;
    // The second test keeps the list in the drag while it is pulled past its own end, even if the
    // pointer turns back.
    SetNestedScroll(event, CheckNormalizedPosition(innerScrollRect->NormalizedPosition(), event.delta) ||
                               CheckOuterScrollRectPosition(outer->NormalizedPosition()));
    if (nestedScroll) outer->OnDrag(event);
}

void NestedScrollRectListener::OnWheel(float notches) {
    // The signs differ by axis: one notch counts as 1 in dimension 0 and as -1 in dimension 1.
    const bool isAtEnd = CheckNormalizedPosition(innerScrollRect->NormalizedPosition(), {notches, -notches});
    if (isAtEnd && GetOuterScrollRect()) outerScrollRect->OnWheel(notches);
}

void NestedScrollRectListener::SetNestedScroll(const PointerEvent& event, bool scroll) {
    // Repeating the same state does nothing, so begin and end calls alternate, and a drag that
    // never reached the list ends without a call to it.
    if (std::exchange(nestedScroll, scroll) == scroll || !GetOuterScrollRect()) return;
    scroll ? outerScrollRect->OnBeginDrag(event) : outerScrollRect->OnEndDrag(event);
}

}  // namespace Quillmoor
