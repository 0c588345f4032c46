/*
 * Binds a cell to a chapter and carries out its opening, closing and clicks, leaving the look of
 * titles and rows to the subclasses. Binding copies the screen's record, fills the cell and sets
 * its height at once. Expand and Collapse flip the copy's flag and animate the height, with the
 * subclass hooks called before and after. A click on the header changes this cell first, then the
 * screen's records and the other cells, and last the scroll position.
 */
#include "menus/levels/ChapterCell.h"

#include "engine/motion/Tween.h"
#include "menus/levels/CanvasLevel.h"
#include "menus/levels/CanvasLevelContent.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

CanvasLevel& Screen() {
    return *CanvasLevel::Instance;
}

CanvasLevelContent& List() {
    return *Screen().LevelContent();
}

}  // namespace

void ChapterCell::ScrollCellIndex(int index) {
    // A copy: Expand and Collapse change only this one, and SetItemExpand brings the screen's
    // record into line.
    itemInfo = Screen().GetLevelItemInfo(index);
    node().name = itemInfo.title;
    GenerateUI();
    if (Screen().IsLastItem(index)) List().SetBannerPaddingEnable(true);
}

void ChapterCell::ScrollCellReturn() {
    if (Screen().IsLastItem(itemInfo.index)) List().SetBannerPaddingEnable(false);
    ReturnImageLight();
}

void ChapterCell::GenerateUI() {
    ShowTitlesAndRows();
    // Without animation, since a recycled cell may still have the height of another chapter.
    ToElementHeight(Height(), true);
    // The last level decides the medal and the first one the lock, so a chapter that is partly
    // done shows neither.
    imageMedal->SetActive(Screen().IsPassed(itemInfo.genesis.back().level));
    imageChapterUnlock->SetActive(!Screen().IsUnlocked(itemInfo.genesis.front().level));
}

float ChapterCell::Height() const {
    return IsExpanded() ? CanvasLevelContent::ExpandHeight : CanvasLevelContent::CollapseHeight;
}

void ChapterCell::Expand(bool isImmediate) {
    // The flag is set before Height is read, so Height gives the new target. A cell that is
    // already open does nothing.
    if (!std::exchange(itemInfo.isExpand, true)) ToElementHeight(Height(), isImmediate);
}

void ChapterCell::Collapse(bool isImmediate) {
    if (std::exchange(itemInfo.isExpand, false)) ToElementHeight(Height(), isImmediate);
}

void ChapterCell::ToElementHeight(float targetHeight, bool isImmediate) {
    OnToElementHeightBegin();
    // A reversal in mid-change starts from the height reached so far, and the old tween no longer
    // competes or completes.
    KillTweens(*elementItem);
    if (isImmediate) {
        elementItem->preferredHeight = targetHeight;
        OnToElementHeightComplete();
    } else {
        ValueTo(*elementItem, *elementItem->preferredHeight, targetHeight,
                CanvasLevelContent::levelItemAnimationDuration)
            .OnComplete(*this, [this] { OnToElementHeightComplete(); });
    }
    GetImageLight();
}

bool ChapterCell::IsCurrent() const {
    // With ten levels to a chapter, level 23 belongs to chapter 2, and GetImageLight asks for row
    // 3 of it.
    return itemInfo.index == Screen().CurrentLevel() / Screen().ChapterLevelCount();
}

void ChapterCell::GetImageLight() {
    if (IsCurrent()) List().GetImageLight(LightTarget(Screen().CurrentLevel() % Screen().ChapterLevelCount()));
}

void ChapterCell::ReturnImageLight() {
    if (IsCurrent()) List().ReturnImageLight();
}

void ChapterCell::ShowAnimationInit() {
    rectItem->Get<CanvasGroup>()->alpha = 0;
    rectItem->anchoredPosition = {-rectItem->Size().x, 0};
}

void ChapterCell::PlayShowAnimation(float duration) {
    FadeTo(*rectItem->Get<CanvasGroup>(), 1, duration / 2);
    MoveXTo(*rectItem, 0, duration).SetEase(Ease::OutBack);
}

void ChapterCell::OnClickChapter() {
    IsExpanded() ? Collapse(false) : Expand(false);
    // This cell has its new state already, so the call that reaches it through ExpandIndex has no
    // effect.
    Screen().SetItemExpand(itemInfo.index, IsExpanded());
    List().StartLevelAnimationHandle(itemInfo.index);
}

void ChapterCell::OnClickLevel(int index) {
    ControlMain& main = *ControlMain::Instance;
    const int level = itemInfo.genesis.at(index).level;
    // Chapters that are configured longer than the packaged ones reach past the last level.
    if (level >= std::ssize(main.GetTips())) return;
    main.CanvasBack();
    main.SetLevel(GameMode::Normal, level);
    main.StartNormal();
}

}  // namespace Quillmoor
