/*
 * Picks the normal level that serves as a daily challenge and keeps the month's record in step
 * with it. The word count asked for rises with the player's frontier, and used levels are saved
 * per language so that the two easier grades can avoid them. ChallengeOf reads the month's record,
 * which CheckMonthCollectInfo replaces when the month changes.
 */
#include "strategy/DailyChallengeStrategy.h"

#include <limits>

#include "config/GameConfig.h"
#include "save/DataManager.h"
#include "save/SaveContext.h"
#include "util/ExtensionMethods.h"
#include "util/Json.h"

namespace Quillmoor {
inline namespace Strategy {
namespace DailyChallengeStrategy {
namespace {

constexpr int firstChallengeLevel = 100;
/// The frontiers at which the challenges get harder, and the fewest words of each of the three grades.
constexpr int unlockLevel1 = 25;
constexpr int unlockLevel2 = 35;
constexpr int wordCount1 = 7;
constexpr int wordCount2 = 9;
constexpr int wordCount3 = 10;

std::set<int> UsedLevels() {
    return DataManager::LoadData<std::set<int>>(FileManager::Prefs::challengeLevelUsed, {},
                                                SaveContext::Current().language());
}

}  // namespace

int GetDailyChallengeLevel(const LevelWords& levels, int unlockLevel) {
    // A frontier of 30 asks for unused levels of 9 or 10 words, one below 25 for 7 or 8. When none
    // is left, the hardest grade steps in.
    if (unlockLevel < unlockLevel2) {
        const int fewest = unlockLevel < unlockLevel1 ? wordCount1 : wordCount2;
        if (const auto level = TryFindDailChallengeLevel(levels, UsedLevels(), fewest, fewest + 1)) return *level;
    }
    // The empty filter lets used levels return, so this fails only if no level from index 100 on
    // has ten words or more.
    return TryFindDailChallengeLevel(levels, {}, wordCount3, std::numeric_limits<int>::max()).value_or(-1);
}

std::optional<int> TryFindDailChallengeLevel(const LevelWords& levels, const std::set<int>& filter, int minWordCount,
                                             int maxWordCount) {
    std::vector<int> candidates;
    // A list of 100 levels or fewer never enters the loop and gives no result.
    for (int level = firstChallengeLevel; level < std::ssize(levels); ++level) {
        const auto count = std::ssize(levels[level]);
        if (count >= minWordCount && count <= maxWordCount && !filter.contains(level)) candidates.push_back(level);
    }
    if (candidates.empty()) return {};
    return ExtensionMethods::GetRandomItem(candidates);
}

void AddDailyChallengeLevelUsed(int levelIndex) {
    std::set<int> used = UsedLevels();
    used.insert(levelIndex);
    DataManager::SaveData(FileManager::Prefs::challengeLevelUsed, used, SaveContext::Current().language());
}

DailyChallengeInfo ChallengeOf(DateTime day, SystemLanguage language) {
    const MonthCollectInfo month = DataManager::LoadMonthCollect();
    // A record of another month knows nothing of this day, so the result carries just the date and
    // language.
    if (month.year != day.Year() || month.month != day.Month()) return {day, language};
    const auto& record = month.infos[day.Day() - 1];
    return {day, language, record.GetLevel(language), record.starCollected};
}

void CheckMonthCollectInfo(const DailyChallengeInfo& challenge) {
    MonthCollectInfo month = DataManager::LoadMonthCollect();
    if (month.year != challenge.time.Year() || month.month != challenge.time.Month()) {
        // The boards go first: they are filed by day, and must not outlive their month's record.
        DataManager::ClearAllDailyChallengeData(GameConfig::Current().localization.languages);
        month = MonthCollectInfo(challenge.time.Year(), challenge.time.Month());
        // Saved at once, because the return below skips the later save when the challenge has no
        // level yet.
        DataManager::SaveMonthCollect(month);
    }
    auto& record = month.infos[challenge.time.Day() - 1];
    if (challenge.level < 0 || record.GetLevel(challenge.language) == challenge.level) return;
    record.SetLevel(challenge.language, challenge.level);
    DataManager::SaveMonthCollect(month);
}

}  // namespace DailyChallengeStrategy
}  // namespace Strategy
}  // namespace Quillmoor
