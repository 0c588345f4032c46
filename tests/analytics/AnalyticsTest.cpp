/*
 * Checks which analytics events leave the game, in what order and in what exact text. Events pass
 * through a manager that holds them until the service reports its status, then sends them on or
 * drops them. Level wins and watched adverts also feed counts kept for each language in the
 * preferences, and these decide whether a milestone is reported as earned. The tests read the
 * outcome from the recorded events, the log, the saved JSON and the attribution journal.
 */
#include "analytics/AdjustStrategy.h"
#include "analytics/FlurryAnalyticsManager.h"
#include "analytics/FlurryReport.h"
#include "base/LogManager.h"
#include "save/DataManager.h"
#include "support/GameDataTest.h"

namespace Quillmoor {
namespace {

namespace Events = FlurryAnalyticsManager;
using enum SystemLanguage;
using Status = AnalyticsService::Status;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using AnalyticsQueue = GameDataTest;

// An event logged before Initialize is lost with a complaint, while one logged after it waits for
// the service. The second Initialize adds no message. "Half" has a parameter name without a value,
// so it is sent as a bare name.
TEST_F(AnalyticsQueue, HoldsEventsInOrderUntilTheServiceIsReady) {
    const LogCapture log;
    Events::LogTapBible();
    Events::Initialize("", "");
    Events::Initialize("", "");
    EXPECT_THAT(log.Problems(), ElementsAre("FlurryAnalyticsManager uninitialized.\nEventName: TapBible",
                                            "FlurryAnalyticsManager initialized."));
    Events::LogThemeUsed(2);
    Events::Log("Half", "key");
    EXPECT_THAT(analytics.events, IsEmpty());

    analytics.answerReadiness(Status::Available);
    Events::LogTapNormal();
    EXPECT_THAT(analytics.events, ElementsAre("ThemeUsed which=2", "Half", "TapNormal"));
    EXPECT_EQ(LogManager::GetMessageList().at(0).text, "Event name: ThemeUsed, Param name: which, Param value: 2");
    EXPECT_EQ(LogManager::GetMessageList().at(1).text, "Event name: Half");
}

// The status arrives after Initialize and is named in the one problem logged; later events are
// dropped without another.
TEST_F(AnalyticsQueue, SendsNothingToAServiceThatIsUnavailable) {
    const LogCapture log;
    Events::Initialize("", "");
    analytics.answerReadiness(Status::Disabled);
    Events::LogTapNormal();
    EXPECT_THAT(analytics.events, IsEmpty());
    EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr("Disabled")));
}

class Analytics : public GameDataTest {
protected:
    // A first install version of 31 is new enough for milestones. Answering the readiness here
    // lets each test see its events at once instead of in the queue.
    Analytics() {
        DataManager::SaveFirstInstallVersion(31);
        Events::Initialize("", "");
        analytics.answerReadiness(Status::Available);
    }

    static void Win(int from, int to, SystemLanguage language = English) {
        for (int level = from; level <= to; ++level) {
            // The milestone is judged before this win is added to the count, so the order of the
            // two calls matters.
            Events::LogAdjustLevelComplete(language, level);
            AdjustStrategy::AddPassed(language, level);
        }
    }

    static void WatchAdverts(int count, int frontier, SystemLanguage language = English) {
        for (; count > 0; --count) AdjustStrategy::AddAds(language, frontier);
    }
};

TEST_F(Analytics, EventsThatAreWorkedOutHaveTheirExactForm) {
    Speak(Japanese);
    // Levels are counted from 0 and reported from 1: 94 becomes 95, the last of group1, and 95
    // becomes 96, the first of group2. The suffix follows the device's language.
    for (const int level : {94, 95}) Events::LogLevelPassed(GameMode::Normal, level);
    Events::LogLevelPassed(GameMode::Bible, 0);
    Events::LogLevelPassed(GameMode::DailyChallenge, 120);
    // Level 79 is reported as 80 and still falls within 1-80; level 80 would be 81 and sends
    // nothing.
    for (const int level : {79, 80}) {
        Events::LogLevelUseProps(GameMode::Normal, level, English, Events::PropsOf(GameItemType::Shuffle));
    }
    Events::LogLevelUseProps(GameMode::Bible, 0, English, Events::Props::Dictionary);
    Events::LogLevelUseProps(GameMode::Normal, 0, French, Events::Props::Dictionary);
    Events::LogVideoSource(RewardRequestSource::BonusCollect);
    Events::LogSkipDialogShow(SkipLevelEventType::ManyErrors);
    Events::LogAdsTestPurchase(FullAdIntervalType::Type2, "coins");
    FlurryReport::PushStateReport(2, "com.example.other");
    Events::LogPageGame();
    // Logging the same page twice in a row yields one event.
    Events::LogPageGame();

    EXPECT_THAT(analytics.events,
                ElementsAre("NormalLevelPassed_JP group1=95", "NormalLevelPassed_JP group2=96",
                            "BibleLevelPassed_JP group1=1", "ChallengeLevelPassed_JP", "LevelUseProps[1-80] 80=Boost3",
                            "VideoSource source=ExtraCoin", "SkipDialogShow source=ManyErrors",
                            "AdsTestPurchase 45s=coins", "PushInstalled pkg=com.example.other", "PageGame"));
}

TEST_F(Analytics, AnEarnedMilestoneIsTrackedOnceAndCountingStartsAfresh) {
    WatchAdverts(2, 12);
    Win(0, 13);
    // Levels 0 to 13 are fourteen wins but leave a count of 13. The win at level 14 then completes
    // the fifteenth level, and repeating it reports nothing more.
    EXPECT_EQ(DataManager::LoadAdjustInfo()->languageInfos.at(English).passedCount, 13);
    Win(14, 14);
    Win(14, 14);
    EXPECT_THAT(analytics.events, ElementsAre("AdjustStatus levelcomplete15=yes"));
    EXPECT_THAT(*File("attribution.jsonl"), HasSubstr("m7qz2w"));

    // Progress now stands at 14, so adverts watched at that frontier leave the new count at 0.
    WatchAdverts(5, 14);
    EXPECT_EQ(preferences.GetString("adjust_info"),
              R"({"levelPassProgress":14,"languageInfos":{"English":{"passedCount":0,"adsCount":0}}})");
}

TEST_F(Analytics, AnUnearnedMilestoneSaysWhatFellShort) {
    WatchAdverts(1, 12);
    // Counts belong to one language: nine French adverts do not help the English milestone, which
    // has a single advert to its name.
    WatchAdverts(9, 12, French);
    Win(0, 14);
    WatchAdverts(2, 20);
    // Starting at 20 skips levels 15 to 19, so this time the adverts suffice and the wins do not.
    Win(20, 29);
    Win(249, 249);
    // A level below the progress already made reports nothing, not even a failed milestone.
    Win(59, 59);
    EXPECT_THAT(analytics.events,
                ElementsAre("AdjustStatus levelcomplete15=no", "MaybeCheat levelcomplete15=adsnotenough",
                            "AdjustStatus levelcomplete30=no", "MaybeCheat levelcomplete30=levelsnotenough",
                            "AdjustStatus levelcomplete250=no", "MaybeCheat levelcomplete250=bothnotenough"));
    EXPECT_THAT(*File("attribution.jsonl"), Not(HasSubstr("token")));
}

TEST_F(Analytics, OldInstallsHaveNoMilestones) {
    // Replaces the 31 saved by the constructor. One version lower, the milestone yields neither a
    // yes nor a no.
    DataManager::SaveFirstInstallVersion(30);
    Win(0, 14);
    EXPECT_THAT(analytics.events, IsEmpty());
}

}  // namespace
}  // namespace Quillmoor
