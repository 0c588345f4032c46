/*
 * Fits list areas to the background and the banner, and unfolds rows by animating their layout's
 * spacing and padding together with the group's alpha.
 */
#include "menus/MenuLists.h"

#include "ads/ControlAds.h"
#include "engine/motion/Tween.h"
#include "ui/chrome/CanvasBackground.h"

namespace Quillmoor::MenuLists {
namespace {

template <class Layout>
void UnfoldFrom(Layout& layout, CanvasGroup& group, float rowHeight, decltype(Layout::spacing) stacked) {
    const Insets from{0, -std::trunc(rowHeight), 0, 40};
    // The goal is the padding and spacing found at the call, so the layout must be fully set up
    // before it; a call in mid-unfold would take half-way values for the goal.
    const auto pose = [&layout, &group, from, stacked, to = layout.padding, spread = layout.spacing](float t) {
        group.alpha = t;
        layout.spacing = Lerp(stacked, spread, t);
        layout.padding = {Lerp(from.left, to.left, t), Lerp(from.top, to.top, t), Lerp(from.right, to.right, t),
                          Lerp(from.bottom, to.bottom, t)};
    };
    // Applied at once, so the rows are not seen spread out before the animation's first step.
    pose(0);
    Animate(layout, unfoldTime, pose);
}

}  // namespace

float BannerRoom() {
    return ControlAds::Instance->IsBannerVisibility() ? ControlAds::BannerHeight() : 0;
}

void InitMask(ContentBannerMask& area) {
    const Vec2 size = CanvasBackground::Instance->BackgroundSize;
    area.Init(size.x, size.y);
}

void SetMask(ContentBannerMask& area, bool enable) {
    area.SetMaskEnable(enable).SetBottomOffset(BannerRoom());
}

void Unfold(LinearLayout& layout, CanvasGroup& group, float rowHeight) {
    UnfoldFrom(layout, group, rowHeight, -rowHeight);
}

void Unfold(GridLayout& layout, CanvasGroup& group, float rowHeight) {
    UnfoldFrom(layout, group, rowHeight, {10, -rowHeight});
}

}  // namespace Quillmoor::MenuLists
