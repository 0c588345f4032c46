/*
 * Decides which guide is pending in a mode and when the item buttons are enabled. The level checks
 * save a guide as pending, InvokeAction hands the pending one to the caller's action, and
 * GuideComplete clears it. Pending guides, first entries and enabled items live in the saves, so a
 * check can run again without recording the same guide twice.
 */
#include "strategy/GuideStrategy.h"

#include "save/DataManager.h"
#include "save/SaveContext.h"
#include "services/LocalizationManager.h"
#include "strategy/LevelContext.h"

namespace Quillmoor {
inline namespace Strategy {
namespace GuideStrategy {
namespace {

constexpr int removeWordLevel = 0;
constexpr int levelCluesLevel = 1;
constexpr int wordDefinitionLevel = 2;
constexpr int reverseWordLevel = 10;
constexpr int removeWordSteps = 2;
constexpr int lastVersionWithoutGuides = 30;

struct ItemLevel {
    int level;
    GuideType guide;
    GameItemType item;
};

constexpr ItemLevel gameItemLevels[] = {
    {2, GuideType::GameItemShuffle, GameItemType::Shuffle},
    {5, GuideType::GameItemHint, GameItemType::Hint},
    {8, GuideType::GameItemMagnifier, GameItemType::Magnifier},
};

/// The first time that a normal level is entered, its guide becomes the pending one, if it is still wanted.
void RecordOnFirstEntry(int level, GuideType guide, bool isWanted = true) {
    // Levels count from 0 here, while the entry record is given level + 1: level 0 is noted as 1.
    if (!DataManager::IsFirstEnterLevel(level + 1, GameMode::Normal)) return;
    if (isWanted) DataManager::SaveGuideInfo(guide, GameMode::Normal);
    // The entry is noted even if the guide was not wanted, so it does not come up on a later
    // visit.
    DataManager::SaveFirstEnterLevel(level + 1, GameMode::Normal);
}

void CheckLevelGuide(GameMode mode, int level, int guideLevel, GuideType guide, const Action& action) {
    if (mode != GameMode::Normal || level != guideLevel) return;
    RecordOnFirstEntry(level, guide);
    // The action runs on every check at this level, not just the first, and gets whichever guide
    // is pending.
    InvokeAction(mode, action);
}

}  // namespace

void CheckGuideRemoveWord(GameMode mode, int level, const Action& action) {
    CheckLevelGuide(mode, level, removeWordLevel, GuideType::RemoveWord, action);
}

void CheckGuideLevelClues(GameMode mode, int level, const Action& action) {
    CheckLevelGuide(mode, level, levelCluesLevel, GuideType::LevelClues, action);
}

void CheckGuideRemoveWordReverse(GameMode mode, int level, const Action& action) {
    CheckLevelGuide(mode, level, reverseWordLevel, GuideType::RemoveWordReverse, action);
}

bool CheckGuideShowWordDefinition(GameMode mode, int level, const Action& action) {
    const bool hasMeanings = LocalizationManager::Instance().LanguageInfo().meanEnable;
    if (mode != GameMode::Normal || level != wordDefinitionLevel || !hasMeanings) return false;

    constexpr std::string_view shown = FileManager::Prefs::guideWordDefinition;
    // Due only while exactly one word is removed: counts of 0 and 2 both miss. The pref set below
    // keeps the guide from returning on a replay.
    const bool isDue = !FileManager::HasPref(shown) && LevelContext::Current().removedWordCount() == 1;
    if (isDue) {
        DataManager::SaveGuideInfo(GuideType::WordDefinition, mode);
        FileManager::SetPrefInt(shown, 1);
    }
    InvokeAction(mode, action);
    return isDue;
}

void CheckGuideRemoveWordCount(const std::function<int()>& removedCount, const std::function<void()>& action) {
    // The count is read once: with 0 removed words the action runs twice, with 1 once, with 2 or
    // more not at all.
    for (int step = removedCount(); step < removeWordSteps; ++step) action();
}

void CheckGuideBonus(GameMode mode, bool isCurrent, bool isFoundHandler, const Action& action) {
    if (!isCurrent) return;
    // The flag is set when the guide is recorded, not when it is completed, so a later find does
    // not record it again.
    if (isFoundHandler && !DataManager::LoadBonusButtonGuide()) {
        DataManager::SaveGuideInfo(GuideType::BonusButton, SaveContext::Current().mode());
        DataManager::SaveBonusButtonGuide(true);
    }
    InvokeAction(mode, action);
}

void CheckGuideGameItem(GameMode mode, int level, const Action& action) {
    // Other modes get all items enabled and return without calling the action.
    if (mode != GameMode::Normal) return EnableAllButton();
    for (const ItemLevel& entry : gameItemLevels) {
        if (entry.level == level) RecordOnFirstEntry(level, entry.guide, !DataManager::LoadGameItemEnable(entry.item));
        // On level 5, Shuffle is enabled, Hint gets its guide unless it is enabled already, and
        // Magnifier is left alone. Hint itself is enabled here from level 6 on.
        if (entry.level < level) DataManager::SaveGameItemEnable(entry.item, true);
    }
    InvokeAction(mode, action);
}

void CheckGuideGameItemFromShop() {
    for (const ItemLevel& entry : gameItemLevels) {
        if (!DataManager::LoadGameItemEnable(entry.item)) {
            return DataManager::SaveGuideInfo(GuideType::GameItemFromShop, GameMode::Normal);
        }
    }
}

bool IsRemoveWordGuide(GameMode mode, bool onlyFirstLevel) {
    const GuideType pending = DataManager::LoadGuideInfo(mode);
    return pending == GuideType::RemoveWord || (!onlyFirstLevel && pending == GuideType::RemoveWordReverse);
}

void ClearRemoveWordGuide(GameMode mode) {
    // Any other pending guide stays in place; GuideComplete on its own would clear that too.
    if (IsRemoveWordGuide(mode, false)) GuideComplete(mode);
}

void GuideComplete(GameMode mode) {
    DataManager::ClearGuideInfo(mode);
}

void InvokeAction(GameMode mode, const Action& action) {
    if (action) action(DataManager::LoadGuideInfo(mode));
}

void EnableAllButton() {
    for (const ItemLevel& entry : gameItemLevels) DataManager::SaveGameItemEnable(entry.item, true);
}

void EnableAllButtonForOldUser() {
    if (IsNewUser()) return;
    EnableAllButton();
    // Marking the bonus guide as done keeps CheckGuideBonus from recording it for installs that
    // began at version 30 or earlier.
    DataManager::SaveBonusButtonGuide(true);
}

bool IsNewUser() {
    return DataManager::LoadFirstInstallVersion() > lastVersionWithoutGuides;
}

}  // namespace GuideStrategy
}  // namespace Strategy
}  // namespace Quillmoor
