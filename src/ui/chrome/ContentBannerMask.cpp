/*
 * Lines the strip's landscape up with the screen's and fits the list area above the banner, by
 * offsets against the parent's size.
 */
#include "ui/chrome/ContentBannerMask.h"

#include "util/PlatformUtility.h"

namespace Quillmoor {

void ContentBannerMask::Init(float width, float height) {
    imageBackground->node().sizeDelta = {width, height};
    // Hung from the top, a landscape of 2400 on a canvas of 2000 moves up by 200, which centres
    // it.
    imageBackground->node().anchoredPosition = {0, (height - PlatformUtility::CanvasSize().y) / 2};
}

ContentBannerMask& ContentBannerMask::SetMaskEnable(bool enable) {
    scrollMask->SetEnabled(enable);
    maskTop->SetActive(!enable);
    return *this;
}

ContentBannerMask& ContentBannerMask::SetBottomOffset(float offset) {
    for (Node* raised : {&node(), viewport.get()}) {
        if (!raised) continue;
        raised->sizeDelta = {0, -offset};
        raised->anchoredPosition = {0, offset / 2};
    }
    // Undoes the parent's raise, so the mask still reaches the screen's bottom: an offset of 100
    // gives -50 here on top of the parent's -100, 150 less than the screen in all.
    scrollMask->node().sizeDelta = {0, offset - topMargin};
    scrollMask->node().anchoredPosition = {0, -(offset + topMargin) / 2};
    return *this;
}

}  // namespace Quillmoor
