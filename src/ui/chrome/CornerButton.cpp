/*
 * Fades a corner button's layer and switches its button. Input stops as the fade-out begins, and
 * showing it again restores full scale.
 */
#include "ui/chrome/CornerButton.h"

#include "ui/follow/FollowAlpha.h"

namespace Quillmoor {

void CornerButton::Display() {
    node().Get<CanvasAlpha>()->Display();
    button->interactable = true;
    button->node().SetScale(1);
}

void CornerButton::Disappear() {
    node().Get<CanvasAlpha>()->Disappear();
    button->interactable = false;
}

}  // namespace Quillmoor
