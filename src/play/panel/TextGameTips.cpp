/*
 * Puts a title at its resting place and starts its pop, then eases it towards a lower point every
 * frame once `flag` is set.
 */
#include "play/panel/TextGameTips.h"

#include "engine/motion/Ease.h"
#include "ui/follow/FollowScale.h"

namespace Quillmoor {

void TextGameTips::Display() {
    flag = false;
    node().SetWorldPosition(p);
    node().SetScale(0);
    targetPosition = p + slide;
    node().Get<UIScaleTwo>()->Display();
}

void TextGameTips::Update() {
    if (flag) node().SetWorldPosition(SmoothDamp(node().WorldPosition(), targetPosition, velocity, smoothTime));
}

}  // namespace Quillmoor
