/*
 * Fades a node's canvas group and, for a pop, scales the node with it. Show and Hide both pass
 * through BeginTransition, which locks input and cancels running tweens before new ones start.
 */
#include "ui/widgets/GroupItem.h"

#include "engine/ui/Canvas.h"
#include "ui/Pop.h"

namespace Quillmoor {

CanvasGroup& GroupItem::GetCanvasGroup() const {
    // Added on first use, so the node need not bring one.
    return node().GetOrAdd<CanvasGroup>();
}

void GroupItem::Init() {
    if (isDefaultHide) {
        CanvasGroup& group = GetCanvasGroup();
        group.interactable = group.blocksRaycasts = false;
        group.alpha = 0;
    }
    if (isPop) node().SetScale(collapsedScale);
    onShowComplete.Clear();
    onHideComplete.Clear();
}

void GroupItem::Show() {
    // A pop fades over 0.4 s to match its scaling, a plain show over 0.25 s.
    FadeTo(BeginTransition(), 1, isPop ? durationPop : duration).OnComplete(*this, [this] {
        if (interactable) GetCanvasGroup().interactable = true;
        onShowComplete.Raise();
    });
    if (isPop) PopIn(node(), durationPop, 1.1f, popFactor);
}

void GroupItem::Hide() {
    FadeTo(BeginTransition(), 0, duration).OnComplete(*this, [this] {
        GetCanvasGroup().blocksRaycasts = false;
        onHideComplete.Raise();
    });
    if (isPop) ScaleTo(node(), collapsedScale, duration);
}

CanvasGroup& GroupItem::BeginTransition() {
    CanvasGroup& group = GetCanvasGroup();
    // Only a completed Show can turn this on again; Hide leaves it off.
    group.interactable = false;
    if (blocksRaycasts) group.blocksRaycasts = true;
    // The fade runs on the group and the scaling on the node, so both need clearing.
    KillTweens(group);
    KillTweens(node());
    return group;
}

}  // namespace Quillmoor
