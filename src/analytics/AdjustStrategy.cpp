/*
 * Counts passed levels and adverts for each language since the last closed milestone, and compares
 * them with a table of rules. The saved record is loaded once into state that all functions share,
 * changed in place, and saved after each count and each closing. Ask `CheckEvent` before
 * `LogComplete`, which discards the counts.
 */
#include "analytics/AdjustStrategy.h"

#include <algorithm>
#include <array>

#include "base/BuildSettings.h"
#include "base/PerLaunch.h"
#include "base/Strings.h"
#include "save/DataManager.h"

namespace Quillmoor::AdjustStrategy {
namespace {

// Levels count from 0, so level 14 is the fifteenth and carries the name levelcomplete15.
struct Rule {
    int level;
    std::string_view eventName;
    int levelsNeeded;
    int adsNeeded;
};

constexpr std::array<Rule, 7> rules = {{
    {14, "levelcomplete15", 10, 2},
    {29, "levelcomplete30", 10, 2},
    {59, "levelcomplete60", 20, 5},
    {149, "levelcomplete150", 50, 10},
    {249, "levelcomplete250", 60, 10},
    {499, "levelcomplete500", 150, 30},
    {749, "levelcomplete750", 150, 30},
}};
// Tokens pair with rules by position: seven rules need six semicolons. This checks the number
// only, so reorder both lists together.
static_assert(std::ranges::count(BuildSettings::milestoneTokens, ';') + 1 == rules.size(), "One token a milestone.");

PerLaunch<std::optional<AdjustInfo>> info;

AdjustInfo& Info() {
    if (!*info) *info = DataManager::LoadAdjustInfo().value_or(AdjustInfo());
    return **info;
}

void Count(SystemLanguage language, int level, int LanguageInfo::*counter) {
    LanguageInfo& counters = Info().languageInfos[language];
    // With progress at 14, replaying level 14 adds nothing, while level 15 counts.
    if (!IsLogComplete(level)) ++(counters.*counter);
    DataManager::SaveAdjustInfo(Info());
}

}  // namespace

const AdjustInfo& GetAdjustInfo() {
    return Info();
}

std::optional<Milestone> MilestoneAt(int level) {
    const auto rule = std::ranges::find(rules, level, &Rule::level);
    if (rule == rules.end()) return {};
    // Level 59 is at index 2, so it takes the third token.
    return Milestone{rule->eventName, Split(BuildSettings::milestoneTokens, ";")[rule - rules.begin()]};
}

std::pair<int, int> GetNeedCount(int level) {
    const auto found = std::ranges::find(rules, level, &Rule::level);
    // A level without a rule gets the first one's needs, 10 levels and 2 adverts.
    const Rule& rule = found == rules.end() ? rules.front() : *found;
    return {rule.levelsNeeded, rule.adsNeeded};
}

void AddPassed(SystemLanguage language, int level) {
    Count(language, level, &LanguageInfo::passedCount);
}

void AddAds(SystemLanguage language, int level) {
    Count(language, level, &LanguageInfo::adsCount);
}

bool IsLogComplete(int level) {
    return Info().levelPassProgress >= level;
}

bool CheckEvent(SystemLanguage language, int level, std::string& message) {
    const LanguageInfo& counters = Info().languageInfos[language];
    const auto [levelsNeeded, adsNeeded] = GetNeedCount(level);
    const bool hasAds = counters.adsCount >= adsNeeded;
    // Level 29 needs 10 and 2, so 10 passes with 1 advert give "adsnotenough".
    if (counters.passedCount >= levelsNeeded) {
        message = hasAds ? "" : "adsnotenough";
    } else {
        message = hasAds ? "levelsnotenough" : "bothnotenough";
    }
    return message.empty();
}

void LogComplete(int level) {
    // Replaces the whole record, so the counts of every language go, not just the one that was
    // checked. A lower level would move progress back.
    Info() = {.levelPassProgress = level};
    DataManager::SaveAdjustInfo(Info());
}

}  // namespace Quillmoor::AdjustStrategy
