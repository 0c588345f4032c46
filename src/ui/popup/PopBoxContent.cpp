/*
 * Builds the frame around a dialog and sees it through from opening to destruction. Init
 * instantiates the title and the dialog, hands the dialog its data, takes height, title and close
 * button from it, and starts the routine that plays the entrance animations and then unlocks
 * input. Escape marks the frame as closed and stops that routine, while DestroySelf sends the
 * dialog its last call and removes the node.
 */
#include "ui/popup/PopBoxContent.h"

#include "base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "services/ControlSound.h"
#include "shell/ControlMain.h"
#include "ui/popup/CanvasPopBox.h"
#include "ui/popup/PopBoxAnimation.h"
#include "ui/widgets/GroupItem.h"
#include "ui/widgets/PopBoxTextNormal.h"

namespace Quillmoor {

using Animation::PopBoxAnimation;

namespace {

// An empty reference counts as completed, so an element that has gone cannot hold up the dialog.
// An empty list is completed at once.
bool IsAnimationCompleted(const std::vector<Ref<PopBoxAnimation>>& animations) {
    return std::ranges::all_of(animations, [](const auto& one) { return !one || one->IsCompleted(); });
}

}  // namespace

void PopBoxContent::Init(PopBoxEnum dialogKind, const std::any& popBoxData) {
    kind = dialogKind;
    InitTitle();
    popBox = CanvasPopBox::TemplateOf(kind).Instantiate<PopBox>(*rectContent);
    Node& root = popBox->node();
    // Anchors at both corners with no size difference stretch the dialog over the whole content
    // slot.
    root.anchorMin = root.sizeDelta = {0, 0};
    root.anchorMax = {1, 1};
    SetHeight(popBox->boxHeight);

    popBox->Init(popBoxData);
    popBox->ShowHandler();
    popBox->titleKey.empty() ? SetTitle(popBox->title) : SetTitleKey(popBox->titleKey);
    // Applied again to pick up a boxHeight that Init or ShowHandler changed.
    SetHeight(popBox->boxHeight);
    buttonClose->SetActive(popBox->enableCloseButton);
    Run(PlayAnimations());
}

void PopBoxContent::InitTitle() {
    textTitle = preTextNormal.Instantiate<PopBoxTextNormal>(*rectTitle);
    textTitle->SetTextSize(titleSize, true, 1, titleSize).SetAlignByGeometry(true);
}

PopBoxContent& PopBoxContent::SetHeight(float height) {
    if (height < leastHeight) {
        Log::Warning("面板高度低于 550，将被强制设置为 550");
        height = leastHeight;
    }
    // The middle image takes the surplus: a height of 800 gives it 250, and 550 or less gives it
    // 0.
    imageMidElement->preferredHeight = height - leastHeight;
    node().SetSize(1, height);
    RebuildLayout(node());
    return *this;
}

PopBoxContent& PopBoxContent::SetTitle(std::string_view text) {
    textTitle->SetText(text);
    return *this;
}

PopBoxContent& PopBoxContent::SetTitleKey(std::string_view key) {
    textTitle->SetTextKey(key);
    return *this;
}

Routine PopBoxContent::PlayAnimations() {
    const auto found = node().GetAllInChildren<PopBoxAnimation>();
    std::vector<Ref<PopBoxAnimation>> animations(found.begin(), found.end());
    // Elements on inactive nodes are neither played nor waited for.
    std::erase_if(animations, [](const auto& animation) { return !animation->node().IsActiveInHierarchy(); });

    // With the pop lasting 0.4 s and a factor of 0.75, this waits 0.3 s.
    co_await Seconds(GroupItem::PopTimeInMax());
    for (const auto& animation : animations) {
        if (animation) animation->Play();
    }
    // The lambda may refer to the list because it lives in the coroutine's frame until the routine
    // ends.
    co_await Until([&] { return IsAnimationCompleted(animations); });
    groupItem->GetCanvasGroup().interactable = true;
}

void PopBoxContent::SetCovered(bool covered) {
    // Only alpha and raycasts change; the node stays active and the dialog's show and hide
    // handlers are not called.
    auto& group = rectPlane->GetOrAdd<CanvasGroup>();
    group.alpha = covered ? 0 : 1;
    group.blocksRaycasts = !covered;
}

// The button does not close the frame itself but asks ControlMain to go back.
void PopBoxContent::OnClickButtonClose() {
    ControlSound::Instance->PlayClick();
    ControlMain::Instance->CanvasBack();
}

void PopBoxContent::Escape() {
    closed = true;
    // A dialog that is closed while it opens must not start taking taps as it fades.
    StopAllRoutines();
    popBox->HideHandler();
}

void PopBoxContent::DestroySelf() {
    popBox->HideCompleteHandler();
    node().Destroy();
}

}  // namespace Quillmoor
