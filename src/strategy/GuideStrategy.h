#pragma once

#include <functional>

#include "config/GameMode.h"
#include "config/GuideType.h"

namespace Quillmoor {
inline namespace Strategy {

/// When each tutorial guide falls due. A due guide is saved as its mode's pending one until it has been shown.
/// Where a check applies, it hands the pending guide to its action, which decides whether to show it.
namespace GuideStrategy {

using Action = std::function<void(GuideType)>;

void CheckGuideRemoveWord(GameMode mode, int level, const Action& action);
void CheckGuideLevelClues(GameMode mode, int level, const Action& action);
void CheckGuideRemoveWordReverse(GameMode mode, int level, const Action& action);
/// Answers whether the guide fell due just now.
bool CheckGuideShowWordDefinition(GameMode mode, int level, const Action& action);
/// Runs the action once for each step of the swipe tutorial that is still to come.
void CheckGuideRemoveWordCount(const std::function<int()>& removedCount, const std::function<void()>& action);
/// `isCurrent`: the level is a new one. `isFoundHandler`: a bonus word was just found.
void CheckGuideBonus(GameMode mode, bool isCurrent, bool isFoundHandler, const Action& action);
/// Also enables the items whose level lies behind, and all of them outside the normal mode.
void CheckGuideGameItem(GameMode mode, int level, const Action& action);
void CheckGuideGameItemFromShop();

/// Whether the swipe tutorial is pending or, unless `onlyFirstLevel`, the one about reversed words.
bool IsRemoveWordGuide(GameMode mode, bool onlyFirstLevel);
void ClearRemoveWordGuide(GameMode mode);
void GuideComplete(GameMode mode);
void InvokeAction(GameMode mode, const Action& action);

void EnableAllButton();
/// Spares the item and bonus guides to whoever played before they existed.
void EnableAllButtonForOldUser();
bool IsNewUser();

}  // namespace GuideStrategy
}  // namespace Strategy
}  // namespace Quillmoor
