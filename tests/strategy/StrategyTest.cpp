/*
 * Tests the rules that decide what a player is offered: the advertising test group, the bonus
 * meter, the daily challenge level, preset levels, rating requests, guides and update prompts.
 * These rules keep their memory in the saved data, so most tests call them repeatedly and check
 * that an earlier answer changes a later one. Levels are counted from 0 throughout. The guide
 * tests also complete each guide they are given, since a pending guide is part of the saved state.
 */
#include "analytics/FlurryAnalyticsManager.h"
#include "base/Strings.h"
#include "save/DataManager.h"
#include "services/LocalizationManager.h"
#include "strategy/ConfigOnlineParse.h"
#include "strategy/ContrastStrategy.h"
#include "strategy/DailyChallengeStrategy.h"
#include "strategy/GuideStrategy.h"
#include "strategy/LevelContext.h"
#include "strategy/LevelPresetStrategy.h"
#include "strategy/RateStrategy.h"
#include "support/GameDataTest.h"
#include "util/Json.h"

namespace Quillmoor {
namespace {

using enum GameMode;
using enum SystemLanguage;
using testing::ElementsAre;
using testing::IsEmpty;

class Contrast : public GameDataTest {
protected:
    Contrast() {
        FlurryAnalyticsManager::Initialize("", "");
        analytics.answerReadiness(AnalyticsService::Status::Available);
        // 29 is a version that takes part in the test; the 28 used further down does not.
        DataManager::SaveFirstInstallVersion(29);
    }
};

TEST_F(Contrast, AUserIsPlacedOnceAndTheGroupsAreEven) {
    ContrastStrategy::InitUser(Thai);
    const int interval = ContrastStrategy::GetFullAdInterval();
    // The second call must leave the Thai record alone and log no second event.
    ContrastStrategy::InitUser(French);
    EXPECT_EQ(ContrastStrategy::GetContrastInfo()->language, Thai);
    EXPECT_THAT(analytics.events, ElementsAre(fmt::format("AdsTestPlayer group={}s", interval)));

    // An even draw puts about 400 of 2000 in each of the five groups. The standard deviation is
    // about 18, so a margin of 70 is nearly four of them. The group's number serves as the index
    // and has to stay between 0 and 4.
    int drawn[5] = {};
    for (int i = 0; i < 2000; ++i) ++drawn[static_cast<int>(ContrastStrategy::GetFullAdIntervalType())];
    for (const int count : drawn) EXPECT_NEAR(count, 400, 70);
}

TEST_F(Contrast, OnlyNewInstallsInTheTestCountriesTakePart) {
    DataManager::SaveContrastInfo({"CN", English, FullAdIntervalType::Type4});
    ContrastStrategy::LogAdsTestLevelPassed(Bible, 3);
    ContrastStrategy::LogAdsTestLevelPassed(Normal, 3);
    // Type4 is the 90-second group, whose name goes into the second event. Level 3 is reported as
    // 4, counted from one.
    EXPECT_THAT(analytics.Take(), ElementsAre("AdsTestLevelPassed group=90s", "AdsTestLevelPassed_90s group1=4"));

    // The first row fails on its version although CN qualifies, the second on its country although
    // 29 qualifies. The third shows that a lower-case code is not matched. Such users get Type0
    // and log nothing.
    for (const auto& [version, country] : {std::pair(28, "CN"), {29, "US"}, {29, "th"}}) {
        DataManager::SaveFirstInstallVersion(version);
        DataManager::SaveContrastInfo({country});
        EXPECT_EQ(ContrastStrategy::GetFullAdIntervalType(), FullAdIntervalType::Type0);
        ContrastStrategy::LogAdsTestFullAds();
    }
    EXPECT_THAT(analytics.events, IsEmpty());
}

TEST(BonusMeter, NeedsMoreAndPaysMoreEachTime) {
    std::pair meter(ContrastStrategy::GetInitialBonusWordNeed(), ContrastStrategy::GetInitialBonusReward());
    // Each pair is computed from the one before, the first from the initial values. From row to
    // row the need grows by 10 and the reward by 5.
    for (const auto& expected : {std::pair(10, 15), {20, 20}, {30, 25}}) {
        meter = {ContrastStrategy::CalculateBonusWordNeed(meter.first),
                 ContrastStrategy::CalculateBonusReward(meter.second)};
        EXPECT_EQ(meter, expected);
    }
}

using Strategies = GameDataTest;

TEST_F(Strategies, TheChallengeGrowsWithThePlayerAndRepeatsOnlyAtTheTop) {
    using namespace DailyChallengeStrategy;
    // A hundred levels of ten words, at indexes 0 to 99, are not enough: with nothing beyond them
    // there is no challenge and the answer is -1.
    LevelWords levels(100, std::vector<Word>(10));
    EXPECT_EQ(GetDailyChallengeLevel(levels, 0), -1);

    // Adds indexes 100 to 103 with 6, 8, 9 and 11 words. The expected level moves from 101 to 102
    // when the frontier reaches 25, and to 103 at 35; the six-word level is not picked.
    for (const int words : {6, 8, 9, 11}) levels.emplace_back(words);
    for (const auto& [frontier, level] : {std::pair(24, 101), {25, 102}, {34, 102}, {35, 103}}) {
        EXPECT_EQ(GetDailyChallengeLevel(levels, frontier), level) << frontier;
    }
    for (const int used : {101, 103, 101}) AddDailyChallengeLevelUsed(used);
    // Level 101 was added twice but is listed once.
    EXPECT_EQ(preferences.GetString("English_challenge_level_used"), "[101,103]");
    // Comes back to 103 although it has been used, and although 102 has not.
    EXPECT_EQ(GetDailyChallengeLevel(levels, 0), 103);
}

TEST_F(Strategies, APresetIsPlayedOnceOrWhileItsGuideIsPending) {
    using namespace LevelPresetStrategy;
    EXPECT_EQ(GetResourcesPath(English, Normal, 12), R"(LevelsPreset\English\Normal\Level_12)");
    EXPECT_TRUE(TryGetLevelPreset(French, Normal, 0, false));
    // A pending guide does not create a preset where level 1 has none.
    EXPECT_FALSE(TryGetLevelPreset(French, Normal, 1, true));

    UseLevel(French, Normal, 10);
    UseLevel(French, Normal, 0);
    // Once used, level 10 is refused. Level 0 is used as well but still comes back while its guide
    // is pending, and German keeps its own record, so its level 0 is untouched.
    EXPECT_FALSE(TryGetLevelPreset(French, Normal, 10, false));
    EXPECT_TRUE(TryGetLevelPreset(French, Normal, 0, true));
    EXPECT_TRUE(TryGetLevelPreset(German, Normal, 0, false));
}

TEST_F(Strategies, ARatingIsAskedForOnceOnThreeLevelsOfEachMode) {
    std::vector<std::string> asked;
    // Normal runs twice to show that its second pass asks nothing. The daily challenge does not
    // ask at all, and the other modes ask on their tenth, twentieth and fortieth levels.
    for (const GameMode mode : {Normal, Bible, DailyChallenge, Normal}) {
        for (int level = 0; level < 50; ++level) {
            RateStrategy::CheckRate(mode, level, [&] { asked.push_back(fmt::format("{}{}", mode, level)); });
        }
    }
    EXPECT_THAT(asked, ElementsAre("Normal9", "Normal19", "Normal39", "Bible9", "Bible19", "Bible39"));
}

class Guides : public GameDataTest {
protected:
    /// Runs every check of a level's start, and sees each pending guide through.
    std::vector<std::string> Enter(GameMode mode, int fromLevel, int toLevel) {
        using namespace GuideStrategy;
        std::vector<std::string> shown;
        for (int level = fromLevel; level <= toLevel; ++level) {
            for (const auto check :
                 {CheckGuideRemoveWord, CheckGuideLevelClues, CheckGuideRemoveWordReverse, CheckGuideGameItem}) {
                // The callback can also receive None, which is left out of the list. Completing
                // the guide inside the callback keeps it from being still pending when the next
                // check runs.
                check(mode, level, [&](GuideType guide) {
                    if (guide != GuideType::None) shown.push_back(fmt::format("{} {}", level, guide));
                    GuideComplete(mode);
                });
            }
        }
        return shown;
    }
};

TEST_F(Guides, EachFallsDueOnceOnItsLevel) {
    EXPECT_THAT(Enter(Normal, 0, 8), ElementsAre("0 RemoveWord", "1 LevelClues", "2 GameItemShuffle", "5 GameItemHint",
                                                 "8 GameItemMagnifier"));
    // By level 8 the hint has been handed over after its guide on level 5, while the magnifier is
    // not yet enabled although its guide was just shown.
    EXPECT_TRUE(DataManager::LoadGameItemEnable(GameItemType::Hint));
    EXPECT_FALSE(DataManager::LoadGameItemEnable(GameItemType::Magnifier));
    // Makes the shop guide due on the next level entered, 9. The second call below has no such
    // effect, because that guide has already been shown.
    GuideStrategy::CheckGuideGameItemFromShop();
    EXPECT_THAT(Enter(Normal, 9, 12), ElementsAre("9 GameItemFromShop", "10 RemoveWordReverse"));
    GuideStrategy::CheckGuideGameItemFromShop();
    EXPECT_THAT(Enter(Normal, 0, 12), IsEmpty());
}

TEST_F(Guides, AnotherModeHandsOverTheItemsWithoutTheirGuides) {
    EXPECT_THAT(Enter(Bible, 0, 10), IsEmpty());
    // Playing these levels in Bible mode has used up the item guides for Normal too. The range
    // starts at 2 to leave out the two levels whose guides are not about items.
    EXPECT_THAT(Enter(Normal, 2, 8), IsEmpty());
}

TEST_F(Guides, TheSwipeTutorialStaysPendingAndSkipsStepsAlreadyTaken) {
    GuideStrategy::CheckGuideRemoveWordReverse(Normal, 10, {});
    // The pending guide answers to false and not to true, and stays pending until it is cleared.
    EXPECT_TRUE(GuideStrategy::IsRemoveWordGuide(Normal, false));
    EXPECT_FALSE(GuideStrategy::IsRemoveWordGuide(Normal, true));
    GuideStrategy::ClearRemoveWordGuide(Normal);
    EXPECT_FALSE(GuideStrategy::IsRemoveWordGuide(Normal, false));

    // Two words are to be removed in the tutorial, so the steps still to take are 2 less the words
    // already gone: 2, 1 and 0.
    for (const auto& [removed, expected] : {std::pair(0, 2), {1, 1}, {2, 0}}) {
        int steps = 0;
        GuideStrategy::CheckGuideRemoveWordCount([count = removed] { return count; }, [&] { ++steps; });
        EXPECT_EQ(steps, expected);
    }
}

TEST_F(Guides, MeaningsAreShownOnceAfterTheThirdLevelsFirstWord) {
    const auto isDue = [](SystemLanguage language, int removed) {
        LocalizationManager::Instance().SetLocalization(language, {},
                                                        *GameConfig::Current().localization.Find(language));
        // Captured by value because the function stays in the shared context after this lambda has
        // returned.
        LevelContext::Current().removedWordCount = [removed] { return removed; };
        return GuideStrategy::CheckGuideShowWordDefinition(Normal, 2, {});
    };
    // French is not due even with a word removed, and English needs at least one. The last call
    // repeats the successful one and finds the guide already shown.
    EXPECT_FALSE(isDue(French, 1));
    EXPECT_FALSE(isDue(English, 0));
    EXPECT_TRUE(isDue(English, 1));
    EXPECT_FALSE(isDue(English, 1));
    EXPECT_EQ(DataManager::LoadGuideInfo(Normal), GuideType::WordDefinition);
}

TEST_F(Guides, TheBonusButtonIsShownForTheFirstFindOnANewLevel) {
    Play(Bible);
    std::vector<GuideType> pending;
    // Four cases give three answers, so one of them does not reach the callback. The last two are
    // the same on purpose: by then the button has been completed and the answer is None.
    for (const auto& [isNew, isFound] : {std::pair(false, true), {true, false}, {true, true}, {true, true}}) {
        GuideStrategy::CheckGuideBonus(Bible, isNew, isFound, [&](GuideType guide) { pending.push_back(guide); });
        GuideStrategy::GuideComplete(Bible);
    }
    EXPECT_THAT(pending, ElementsAre(GuideType::None, GuideType::BonusButton, GuideType::None));
}

using Updates = GameDataTest;

/// "@" stands for this build's version code.
Json WithRules(std::string_view rules) {
    // Doubled braces stand for single ones in the format string. The "@" is replaced before
    // parsing, since a rule may use it without quotes, which is not valid JSON until it has become
    // a number.
    const std::string text = fmt::format(R"({{"Update":{{"NewAppID":"com.example.next","Type":{}}}}})", rules);
    return Json::parse(ReplaceAll(text, "@", std::to_string(BuildSettings::versionCode)));
}

TEST_F(Updates, TheFirstRuleForThisBuildAndCountryDecides) {
    // The phone is in "th". An empty country fits everywhere and case is ignored, but "cn, TH"
    // fails on its space and a missing country fails too. Versions may be a number or a list with
    // spaces, and must match whole, so "1@" does not. In the long case the 7 and the unreadable
    // "often" are passed over, and the rule with 5 wins because it comes before the one with 6.
    const std::pair<const char*, int> cases[] = {
        {R"([{"RemindVersion":"1, @","Country":"","RemindTimes":3}])", 3},
        {R"([{"RemindVersion":@,"Country":"cn,th","RemindTimes":" +4 "}])", 4},
        {R"([{"RemindVersion":"@","Country":"cn, TH","RemindTimes":3}])", 0},
        {R"([{"RemindVersion":"@","RemindTimes":3}])", 0},
        {R"([{"RemindVersion":"","Country":"","RemindTimes":3}])", 0},
        {R"([{"RemindVersion":"1@","Country":"","RemindTimes":3}])", 0},
        {R"([7,{"RemindVersion":"@","Country":"","RemindTimes":"often"},
             {"RemindVersion":"@","Country":"TH","RemindTimes":5},{"RemindVersion":"@","Country":"","RemindTimes":6}])",
         5},
        {R"({"rule":{"RemindVersion":"@","Country":"","RemindTimes":3}})", 0},
    };
    for (const auto& [rules, times] : cases)
        EXPECT_EQ(ConfigOnlineParse::GetRemindTimes(WithRules(rules)), times) << rules;

    // The new app's id does not depend on a rule being met.
    EXPECT_EQ(ConfigOnlineParse::GetNewAppId(WithRules("[]")), "com.example.next");
    for (const char* odd : {"null", "[]", R"({"Update":3})"}) {
        EXPECT_EQ(ConfigOnlineParse::GetRemindTimes(Json::parse(odd)), 0);
        EXPECT_FALSE(ConfigOnlineParse::GetNewAppId(Json::parse(odd)));
    }
}

TEST_F(Updates, SuggestionsAreCountedAcrossLaunches) {
    using enum AppUpdateType;
    // Each row continues from the count the one before left. A limit of 2 allows two suggestions
    // and then none; 100 forces the update without counting; 99 suggests again and makes it 3; 0
    // sets the count back to 0.
    const std::tuple<int, AppUpdateType, int> launches[] = {
        {2, SuggestUpdate, 1}, {2, SuggestUpdate, 2},  {2, None, 2},
        {100, ForceUpdate, 2}, {99, SuggestUpdate, 3}, {0, None, 0},
    };
    for (const auto& [times, type, count] : launches) {
        const Json config = WithRules(fmt::format(R"([{{"RemindVersion":"@","Country":"","RemindTimes":{}}}])", times));
        EXPECT_EQ(ConfigOnlineParse::GetAppUpdateType(config), type);
        EXPECT_EQ(DataManager::LoadUpdateRemindTimes(), count);
    }
}

}  // namespace
}  // namespace Quillmoor
