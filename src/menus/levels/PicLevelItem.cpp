/*
 * Shows a chapter as a scrolling strip of picture rows and keeps pictures only while the chapter
 * is open. The rows are made on the first binding and reused for each later chapter. Opening
 * switches the strip on, scrolls it to the row that matters and requests the pictures; the end of
 * closing switches it off and drops them. Each cell also enters itself in the list's register when
 * bound and leaves it when recycled.
 */
#include "menus/levels/PicLevelItem.h"

#include "content/ControlPicture.h"
#include "menus/levels/CanvasLevel.h"
#include "menus/levels/CanvasLevelContent.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

/// The strip shows five rows. It puts a row in their middle, unless that would run past one of its ends.
constexpr int rowsAboveMiddle = 2;
// In a chapter of ten rows the last five are 5 to 9, with 7 in their middle, so from 7 on the
// strip rests at its bottom.
constexpr int firstRowAtBottom = 7;

}  // namespace

PicLevelItem::LevelButton::LevelButton(Node& row)
    : buttonLevel(row.Find("ButtonLevel")->Get<Button>()),
      textLevel(buttonLevel->node().GetInChildren<Text>()),
      imagePictureBoard(row.Find("ImagePictureBoard")->Get<Image>()),
      imagePicture(row.Find("ImagePicture")->Get<Image>()),
      imageUnlock(row.Find("ImageLevelUnlock")->Get<Image>()),
      line(row.Find("ImageLine")),
      layoutGroup(row.GetInChildren<LinearLayout>()) {}

void PicLevelItem::ScrollCellIndex(int index) {
    // Before the base call, which fills the rows.
    if (levelButtons.empty()) GenerateLevelButtons();
    ChapterCell::ScrollCellIndex(index);
    CanvasLevel::Instance->LevelContent()->AddLevelItem(index, *this);
}

void PicLevelItem::ScrollCellReturn() {
    ChapterCell::ScrollCellReturn();
    CanvasLevel::Instance->LevelContent()->RemoveLevelItem(itemInfo.index);
}

void PicLevelItem::GenerateLevelButtons() {
    for (int i = 0; i < CanvasLevel::Instance->ChapterLevelCount(); ++i) {
        const LevelButton& row = levelButtons.emplace_back(preLevelButton.Instantiate(*levelButtonsTransform));
        // Captures the number and not the row, because the vector may move its elements as it
        // grows.
        row.buttonLevel->onClick.Subscribe(*this, [this, i] { OnClickLevel(i); });
    }
    // Nothing follows the last row that it would need to be divided from. This requires at least
    // one level to a chapter.
    levelButtons.back().line->SetActive(false);
}

void PicLevelItem::ShowTitlesAndRows() {
    textChapter->text = itemInfo.title;
    textChapterLevel->text = itemInfo.titleLevel;

    const CanvasLevel& screen = *CanvasLevel::Instance;
    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        const LevelButton& row = levelButtons[i];
        const auto& [level, tips] = itemInfo.genesis[i];
        const bool isUnlocked = screen.IsUnlocked(level);
        row.textLevel->text = tips;
        row.buttonLevel->interactable = isUnlocked;
        row.imagePictureBoard->sprite = pictureUnlockSprites[isUnlocked ? 0 : 1];
        row.imagePicture->node().SetActive(isUnlocked);
        row.imageUnlock->sprite = unlockSprites[isUnlocked ? 0 : 1];
        row.imageUnlock->SetNativeSize();
        // A locked level shows the second sprite and a passed one the first. A level that is open
        // but not passed shows none.
        row.imageUnlock->node().SetActive(!isUnlocked || screen.IsPassed(level));
    }
}

void PicLevelItem::OnToElementHeightBegin() {
    if (!IsExpanded()) return;
    EnableAllLevelButton(true);
    // Requested as the cell starts to open, so pictures can arrive while it grows.
    LoadPictures();
}

void PicLevelItem::OnToElementHeightComplete() {
    // An immediate change ends here too, so a recycled cell that is bound to a collapsed chapter
    // gives up its old pictures.
    if (IsExpanded()) return;
    EnableAllLevelButton(false);
    UnloadPictures();
}

void PicLevelItem::EnableAllLevelButton(bool enable) {
    levelButtonsTransform->Parent()->SetActive(enable);
    if (enable) AutoLocate(GetLocateIndex());
}

int PicLevelItem::GetLocateIndex() const {
    // The current level's place within its chapter; other chapters start at their first row.
    return IsCurrent() ? CanvasLevel::Instance->CurrentLevel() - itemInfo.genesis.front().level : 0;
}

void PicLevelItem::AutoLocate(int index) {
    Node& strip = *levelButtonsTransform;
    // The row height is read below in this same call, so the layout has to be up to date now.
    RebuildLayout(strip);
    const bool isAtBottom = index >= firstRowAtBottom;
    const int rowsRaised = isAtBottom ? 0 : std::max(index - rowsAboveMiddle, 0);
    strip.anchorMin.y = strip.anchorMax.y = strip.pivot.y = isAtBottom ? 0 : 1;
    // With rows 209.2 high, index 4 raises the strip by 2 rows, 418.4, and rows 2 to 6 show with 4
    // in the middle. Index 1 would give -1 and is held at 0. At the bottom the anchor does the
    // work and the offset is 0.
    strip.anchoredPosition = {0, rowsRaised * levelButtons.front().layoutGroup->PreferredSize(1)};
    strip.GetInParents<ScrollView>()->StopMovement();
}

void PicLevelItem::LoadPictures() {
    // Clears the rows and renews the token first, so the new requests do not share one with those
    // of an earlier opening.
    UnloadPictures();
    const auto& tips = ControlMain::Instance->GetTips();
    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        const int level = itemInfo.genesis[i].level;
        // Levels ascend within a chapter, so after the first locked one, or the first without an
        // entry in tips, no later row qualifies.
        if (!CanvasLevel::Instance->IsUnlocked(level) || level >= std::ssize(tips)) break;
        Image& image = *levelButtons[i].imagePicture;
        ControlPicture::Instance->RequestSprite(tips[level], image, picturesToken,
                                                [&image](SpritePtr picture) { image.sprite = std::move(picture); });
    }
}

void PicLevelItem::UnloadPictures() {
    picturesToken.Renew();
    // Lets go of the sprites, so that a closed or reused cell does not hold on to pictures.
    for (const LevelButton& row : levelButtons) row.imagePicture->sprite = nullptr;
}

}  // namespace Quillmoor
