#pragma once

#include <set>

#include "content/GameLevelData.h"
#include "save/DailyChallengeInfo.h"

namespace Quillmoor {
inline namespace Strategy {

/// Which normal level becomes a day's challenge. The first hundred never do.
namespace DailyChallengeStrategy {

/// A level that suits a player whose frontier is `unlockLevel`, or -1.
int GetDailyChallengeLevel(const LevelWords& levels, int unlockLevel);
/// A random level that is not in `filter` and has that many words.
std::optional<int> TryFindDailChallengeLevel(const LevelWords& levels, const std::set<int>& filter, int minWordCount,
                                             int maxWordCount);
/// For the current language.
void AddDailyChallengeLevelUsed(int levelIndex);

/// That day's challenge, as far as the month's record knows it.
DailyChallengeInfo ChallengeOf(DateTime day, SystemLanguage language);
/// Starts a new record when the challenge is of another month, and notes the challenge's level if it has one.
void CheckMonthCollectInfo(const DailyChallengeInfo& challenge);

}  // namespace DailyChallengeStrategy
}  // namespace Strategy
}  // namespace Quillmoor
