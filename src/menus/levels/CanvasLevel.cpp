/*
 * Opens and closes the level list, and holds the snapshot of progress and the chapter records that
 * its cells are filled from. Show takes the snapshot, makes one empty slot for each chapter and
 * instantiates the list. ShowComplete drops the mask and starts the glow, Hide masks and locks the
 * list for the way out, and HideComplete destroys it. In between, cells fetch their record through
 * GetLevelItemInfo and report a toggle through SetItemExpand.
 */
#include "menus/levels/CanvasLevel.h"

#include "base/Strings.h"
#include "config/GameConfig.h"
#include "menus/MenuLists.h"
#include "menus/levels/CanvasLevelContent.h"
#include "save/FileManager.h"
#include "services/LocalizationManager.h"
#include "shell/ControlMain.h"

namespace Quillmoor {

void CanvasLevel::Show() {
    // A list that is still fading out shows the progress of another opening.
    HideComplete();

    const ControlMain& main = *ControlMain::Instance;
    chapterLevelCount = GameConfig::Current().general.chapterLevelCount;
    currentLevel = main.GetLevel(gameMode);
    unlockLevel = main.GetUnlock(gameMode);
    allLevelComplete = main.GetIsAllComplete(gameMode);
    // Whole division finds the chapter that starts open: with ten levels to a chapter, level 23 is
    // in chapter 2.
    expandIndex = currentLevel / chapterLevelCount;
    levelItemInfos.resize(ControlMain::GetChapter(gameMode));

    // Comes after the values above, because the cells read them while they are being bound.
    GenerateLevelContent();
    SetLevelContentMaskEnable(true);
    SetLevelContentScrollEnable(false);
}

void CanvasLevel::GenerateLevelContent() {
    levelContent = FileManager::LoadResource<Prefab>(FileManager::Resource::canvasContentPrefabs, preLevelContentName)
                       .Instantiate<CanvasLevelContent>(*gameCanvas->rectContent);
    // Kept apart from the instantiation: cells reach the list through LevelContent, so the member
    // must be set before they are bound.
    levelContent->Init(static_cast<int>(levelItemInfos.size()), expandIndex);
    MenuLists::InitMask(*levelContent->contentBannerMask);
}

void CanvasLevel::ShowComplete() {
    SetLevelContentMaskEnable(false);
    levelContent->PlayLightAnimation();
}

void CanvasLevel::Hide() {
    SetLevelContentMaskEnable(true);
    SetLevelContentScrollEnable(false);
    ControlMain::Instance->DisplayCanvasMain(false);
}

void CanvasLevel::HideComplete() {
    if (levelContent) std::exchange(levelContent, nullptr)->DestroySelf();
    levelItemInfos.clear();
}

const LevelItemInfo& CanvasLevel::GetLevelItemInfo(int index) {
    auto& slot = levelItemInfos.at(index);
    if (!slot) slot = CreateLevelItemInfo(index);
    return *slot;
}

LevelItemInfo CanvasLevel::CreateLevelItemInfo(int index) const {
    const LocalizationManager& texts = LocalizationManager::Instance();
    // With ten levels to a chapter, index 2 gives first 20 and end 30: the range reads 21-30 and
    // the levels are 20 to 29.
    const int first = index * chapterLevelCount, end = first + chapterLevelCount;
    LevelItemInfo info{.index = index,
                       .title = fmt::format("{} {}", texts.GetText("Chapter"), index + 1),
                       .titleLevel = fmt::format("{}-{}", first + 1, end),
                       .isExpand = index == expandIndex};
    for (int level = first; level < end; ++level)
        info.genesis.push_back({level, Format(texts.GetText("Level"), level + 1)});
    return info;
}

void CanvasLevel::SetItemExpand(int index, bool isExpand) {
    // -1 matches no record, so closing a chapter clears the flag in all of them. A record made
    // later takes its flag from expandIndex.
    expandIndex = isExpand ? index : -1;
    if (isExpand) levelContent->ExpandIndex(index);
    for (auto& info : levelItemInfos) {
        if (info) info->isExpand = info->index == expandIndex;
    }
}

void CanvasLevel::SetLevelContentMaskEnable(bool enable) {
    if (levelContent) MenuLists::SetMask(*levelContent->contentBannerMask, enable);
}

void CanvasLevel::SetLevelContentScrollEnable(bool enable) {
    if (levelContent) levelContent->EnableScrollArea(enable);
}

}  // namespace Quillmoor
