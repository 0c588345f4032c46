/*
 * Turns what happens in the game into named events, each passed to `Log` with at most one key and
 * one value. The tables turn enumerations into the words that are sent, picked by position, so a
 * table and its enumeration must change together. Passed levels that carry a number go through
 * `LogLevel`, which sends a group and a number, both counted from 1. The functions keep no state
 * of their own; the two page events leave it to `DataManager` whether they are sent.
 */
#include <array>

#include "analytics/FlurryAnalyticsManager.h"
#include "base/Strings.h"
#include "config/GameConfig.h"
#include "save/DataManager.h"
#include "save/SaveContext.h"

namespace Quillmoor::FlurryAnalyticsManager {
namespace {

// Counts from 0, so 79 is the player's level 80, the last one in the "[1-80]" of the event's name.
constexpr int lastItemReportLevel = 79;
// Changing this moves levels into other groups, so new reports would no longer line up with those
// already sent under the same names.
constexpr int levelsPerGroup = 95;

// Each in the order of its enumeration.
constexpr std::array propsDict = {Props::Boost1, Props::Boost2, Props::Boost3};
// The enumeration's value is the index: `Props::Dictionary` is 3 and gives "Dictionary".
constexpr std::array LevelUsePropsParameters = {"Boost1", "Boost2", "Boost3", "Dictionary"};
// Indexed by `RewardRequestSource`. A source whose value is 9 or more has no word here, and `at`
// throws `std::out_of_range`.
constexpr std::array VideoSourceParameters = {"dialog",     "icon",      "daily",  "chapter", "level",
                                              "dictionary", "ExtraCoin", "Boost2", "Boost3"};

std::string TextOf(Props props) {
    return LevelUsePropsParameters.at(static_cast<int>(props));
}

std::string TextOf(RewardStyle style) {
    return style == RewardStyle::New ? "NewButton" : "OldButton";
}

std::string TextOf(FullAdIntervalType group) {
    return Format("{0}s", IntervalSeconds(group));
}

// Integer division makes the groups: level 94 is sent as "group1" and "95", level 95 as "group2"
// and "96".
void LogLevel(std::string_view eventName, int level) {
    Log(eventName, Format("group{0}", level / levelsPerGroup + 1), std::to_string(level + 1));
}

}  // namespace

// The table has three entries, so an item numbered 3 or more throws instead of reading past the
// end.
Props PropsOf(GameItemType item) {
    return propsDict.at(static_cast<int>(item));
}

void LogPageLoading() {
    DataManager::DoLogPageLoadingInFirst([] { Log("PageLoading"); });
}

void LogPageGame() {
    DataManager::DoLogPageGameInFirst([] { Log("PageGame"); });
}

void LogTapNormal() {
    Log("TapNormal");
}

void LogTapBible() {
    Log("TapBible");
}

void LogTapChallenge() {
    Log("TapChallenge");
}

void LogTapBoost1() {
    Log("TapBoost1");
}

void LogTapBoost2() {
    Log("TapBoost2");
}

void LogTapBoost3() {
    Log("TapBoost3");
}

void LogDailyChallengeAdd() {
    Log("DailyChallengeAdd");
}

void LogTapAdsIcon(std::string_view packageName) {
    Log("TapAdsIcon", "pkg", packageName);
}

void LogThemeUsed(int themeIndex) {
    Log("ThemeUsed", "which", std::to_string(themeIndex));
}

void LogThemeUnlocked(int themeIndex) {
    Log("ThemeUnlocked", "which", std::to_string(themeIndex));
}

// The level is the key and the prop is the value: level 79 with `Boost2` is sent as "80" and
// "Boost2", while level 80 is dropped.
void LogLevelUseProps(GameMode mode, int level, SystemLanguage language, Props props) {
    if (mode != GameMode::Normal || level > lastItemReportLevel || language != SystemLanguage::English) return;
    Log("LevelUseProps[1-80]", std::to_string(level + 1), TextOf(props));
}

void LogLevelPassed(GameMode mode, int level) {
    const LanguageInfo* language = GameConfig::Current().localization.Find(SaveContext::Current().language());
    // A language that is not found leaves the region empty, and the event's name then ends in its
    // underscore.
    const std::string region = language ? language->twoLetterISORegionName : "";
    switch (mode) {
        case GameMode::Normal: return LogLevel(Format("NormalLevelPassed_{0}", region), level);
        case GameMode::Bible: return LogLevel(Format("BibleLevelPassed_{0}", region), level);
        // A daily challenge is reported without its level.
        case GameMode::DailyChallenge: return Log(Format("ChallengeLevelPassed_{0}", region));
    }
}

void LogLevelTestLayoutPassed(int level) {
    LogLevel("LevelTestLayoutPassed", level);
}

void LogPlayAnimation(bool isComplete) {
    Log("PlayAnimation", "source", isComplete ? "complete" : "Incomplete");
}

void LogSkipDialogShow(SkipLevelEventType type) {
    Log("SkipDialogShow", "source", ToString(type));
}

void LogSkipDialogTapSkip(SkipLevelEventType type) {
    Log("SkipDialogTapSkip", "source", ToString(type));
}

void LogPurchaseItem(std::string_view itemId) {
    Log("PurchaseItem", "item", itemId);
}

void LogVideoSource(RewardRequestSource source) {
    Log("VideoSource", "source", VideoSourceParameters.at(static_cast<int>(source)));
}

void LogButtonTestTapShow(Props props) {
    Log("ButtonTest_TapShow", "source", TextOf(props));
}

void LogButtonTestTapVideo(Props props) {
    Log("ButtonTest_TapVideo", "source", TextOf(props));
}

void LogButtonTestTapCoin(Props props) {
    Log("ButtonTest_TapCoin", "source", TextOf(props));
}

void LogUserRewardContrast(RewardStyle style) {
    Log("UserRewardContrast", "source", TextOf(style));
}

void LogNewDoubleReward(RewardStyle style) {
    Log("NewDoubleReward", "source", TextOf(style));
}

void LogAdsTestPlayer(FullAdIntervalType type) {
    Log("AdsTestPlayer", "group", TextOf(type));
}

void LogAdsTestFullAds(FullAdIntervalType type) {
    Log("AdsTestFullAds", "group", TextOf(type));
}

void LogAdsTestVideoAds(FullAdIntervalType type) {
    Log("AdsTestVideoAds", "group", TextOf(type));
}

void LogAdsTestLevelPassed(FullAdIntervalType type) {
    Log("AdsTestLevelPassed", "group", TextOf(type));
}

// The test group goes into the event's name, since the level's group and number already take up
// the key and the value.
void LogAdsTestLevelPassed(FullAdIntervalType type, int level) {
    LogLevel("AdsTestLevelPassed_" + TextOf(type), level);
}

// Here the test group is the key itself, which leaves the value for the purchase's id.
void LogAdsTestPurchase(FullAdIntervalType type, std::string_view id) {
    Log("AdsTestPurchase", TextOf(type), id);
}

void LogAdjustStatus(std::string_view eventName, bool success) {
    Log("AdjustStatus", eventName, success ? "yes" : "no");
}

void LogMaybeCheat(std::string_view eventName, std::string_view message) {
    Log("MaybeCheat", eventName, message);
}

}  // namespace Quillmoor::FlurryAnalyticsManager
