/*
 * Shows a chapter as a fixed set of text buttons that exist from the start. Awake collects the
 * text and lock of each button in the order of levelButtons, so one index serves all three lists
 * and the level within the chapter. Rows are switched on before the cell grows and off after it
 * has shrunk, with the mask working in between.
 */
#include "menus/levels/LevelItem.h"

#include "menus/levels/CanvasLevel.h"

namespace Quillmoor {

void LevelItem::Awake() {
    // The base finds the layout element that every change of height needs.
    ChapterCell::Awake();
    for (int i = 0; i < std::ssize(levelButtons); ++i) {
        Button& button = *levelButtons[i];
        button.onClick.Subscribe(*this, [this, i] { OnClickLevel(i); });
        tipsTexts.push_back(button.node().GetInChildren<Text>());
        unlockImages.push_back(button.node().Find("ImageLevelUnlock"));
    }
}

void LevelItem::ShowTitlesAndRows() {
    const auto titles = rectTitle->GetAllInChildren<Text>();
    titles.at(0)->text = itemInfo.title;
    titles.at(1)->text = itemInfo.titleLevel;
    RebuildLayout(*rectTitle);

    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        const auto& [level, tips] = itemInfo.genesis.at(i);
        const bool isUnlocked = CanvasLevel::Instance->IsUnlocked(level);
        levelButtons[i]->interactable = isUnlocked;
        tipsTexts[i]->text = tips;
        tipsTexts[i]->node().SetActive(isUnlocked);
        unlockImages[i]->SetActive(!isUnlocked);
    }
}

void LevelItem::OnToElementHeightBegin() {
    mask->SetEnabled(true);
    // A closing cell keeps its rows until the end, so they are covered gradually and do not vanish
    // at the click.
    if (IsExpanded()) EnableLinesAndButtons(true);
}

void LevelItem::OnToElementHeightComplete() {
    if (!IsExpanded()) EnableLinesAndButtons(false);
    mask->SetEnabled(false);
}

void LevelItem::EnableLinesAndButtons(bool enable) {
    for (const auto& line : lines) line->SetActive(enable);
    for (const auto& button : levelButtons) button->node().SetActive(enable);
}

}  // namespace Quillmoor
