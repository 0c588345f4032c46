/*
 * Follows the daily challenge from the win through the claimed star to the month's reward, with
 * the date set by the test. A launch writes a month with some stars already collected, and the
 * tests then win, move the clock on or quit, and compare the coins and the star count. Rewards
 * depend on the number of stars, so the starting counts sit just below a threshold: 6 before the 7
 * that pay 80, and 28 or 29 before a full April.
 */
#include "journeys/Journey.h"
#include "menus/calendar/CanvasCalendarContent.h"
#include "playtest/Sight.h"
#include "save/DataManager.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

struct Calendar : Journey {
    /// With a star on each of the month's first days.
    void LaunchWithStars(DateTime today, int stars) {
        now = today;
        LaunchAsVeteran(5, [&] {
            MonthCollectInfo month(today.Year(), today.Month());
            for (int day = 0; day < stars; ++day) month.infos[day].starCollected = true;
            DataManager::SaveMonthCollect(month);
        });
    }

    /// Moves the device's date on, to a day whose gift is already taken.
    void GoToNextDay() {
        const DateTime next = driver().clock().Now().AddDays(1);
        Do("date " + next.ToIso());
        // Marked as taken so that the gift's dialog does not come up over the calendar.
        DataManager::SaveDailyRewardTime(next);
    }

    /// Wins the challenge in progress and sees its star into the calendar. Answers the coins that this paid.
    int WinAndClaim() {
        Do("play 1; wait 3");
        // Read after the win and before the claim, so that coins from the level itself do not
        // count towards the answer.
        const int before = State()["coins"];
        Do("tap Claim; wait 4.5; back; wait 0.1");
        EXPECT_TRUE(Sees("TextMonth")) << "the back key waits for the star";
        EXPECT_FALSE(Sees("Play"));
        Do("wait 5");
        return State()["coins"].get<int>() - before;
    }

    static float Column(std::string_view text) { return playtest::FindVisible(text)->bounds.Center().x; }
};

TEST_F(Calendar, ConsecutiveDaysAcrossAMonthsEndPayTheMonthsRewardOnce) {
    LaunchWithStars({2026, 4, 29, 10}, 28);
    Tap("ButtonDaily");
    EXPECT_EQ(WinAndClaim(), 0);
    EXPECT_TRUE(Sees("29/30") && Sees("500"));
    // 1 April 2026 is a Wednesday, so the first day must stand under that heading.
    EXPECT_NEAR(Column("1"), Column("Wed"), 1);

    Tap("ButtonBack");
    GoToNextDay();
    Tap("ButtonDaily");
    EXPECT_EQ(WinAndClaim(), 500) << "a month of thirty days is whole at thirty stars";
    const Json coins = State()["coins"];
    // Playing the collection again and reopening the calendar must pay nothing more; the coins
    // noted above are compared at the end.
    CanvasCalendar::Instance->PlayAnimationCollect();
    Tap("ButtonBack");
    Tap("ButtonDaily");
    EXPECT_TRUE(Sees("30/30") && Sees("ImageTips"));
    EXPECT_FALSE(Sees("500"));
    Tap("Home");
    Do("wait 3");
    EXPECT_EQ(State()["screen"], "Main");
    EXPECT_EQ(State()["coins"], coins);

    GoToNextDay();
    Tap("ButtonDaily");
    EXPECT_EQ(WinAndClaim(), 0);
    EXPECT_TRUE(Sees("MAY") && Sees("1/31") && Sees("500"));
    Tap("Play");
    EXPECT_EQ(State()["mode"], "Normal");
    EXPECT_EQ(State()["level"], 5);
}

TEST_F(Calendar, AChallengeWonAfterMidnightCountsForTheMonthInWhichItBegan) {
    LaunchWithStars({2026, 3, 31, 23}, 6);
    Tap("ButtonDaily");
    GoToNextDay();
    // The star is the seventh of March and pays 80, though the clock already shows April. April's
    // own record is still empty at the end.
    EXPECT_EQ(WinAndClaim(), 80);
    EXPECT_TRUE(Sees("MAR") && Sees("7/31"));
    Tap("ButtonBack");
    EXPECT_EQ(DataManager::LoadMonthCollect(), MonthCollectInfo(2026, 4));
}

TEST_F(Calendar, QuittingAtAnyMomentAfterTheWinPaysTheMonthsRewardOnce) {
    // Before the claim; then with the star on its day, in flight, on the bar, and with the coins flying and landed.
    for (const double afterClaim : {-1.0, 1.0, 5.0, 5.7, 6.1, 12.0}) {
        SCOPED_TRACE(afterClaim);
        // A folder of its own gives each moment a fresh save, so a reward paid in one round cannot
        // show up in another.
        options.device.dataFolder = dataFolder / std::to_string(afterClaim);
        LaunchWithStars({2026, 3, 14, 10}, 6);
        Do("tap ButtonDaily; play 1; wait 3");
        const int before = State()["coins"];
        if (afterClaim >= 0) Do(fmt::format("tap Claim; wait {}", afterClaim));
        Launch();
        // The relaunch must pay whatever the interrupted animation had not, and nothing twice: the
        // sum is the same for all six moments.
        EXPECT_EQ(State()["coins"], before + 80);
    }
}

TEST_F(Calendar, LeavingAChallengeLandsOnItAndPlayGoesOnWithTodays) {
    LaunchWithStars({2026, 3, 31, 23}, 0);
    const auto enter = [&](std::string_view button) {
        Tap(button);
        EXPECT_TRUE(driver().WaitUntil([&] { return State()["playable"] == true; }));
        return State();
    };
    const Json started = enter("ButtonDaily");
    Tap("ButtonBack");
    EXPECT_TRUE(Sees("0/31"));
    // The whole state is compared, so the same challenge has to be resumed on the same board, not
    // laid anew.
    EXPECT_EQ(enter("Play"), started);

    Tap("ButtonBack");
    GoToNextDay();
    EXPECT_EQ(enter("Play")["mode"], "DailyChallenge");
    EXPECT_EQ(ControlMain::Instance->CurrentDailyChallengeDay(), 1);
}

TEST_F(Calendar, APaidReplayChargesItsPriceAndMarksTheDay) {
    LaunchWithStars({2026, 3, 14, 10}, 14);
    Tap("ButtonDaily");
    auto& content = *CanvasCalendar::Instance->node().GetInChildren<CanvasCalendarContent>();
    EXPECT_TRUE(content.IsStarCollected(14) && !content.IsStarCollected(15));
    content.UseGoldButtonContent(true, true);
    EXPECT_FALSE(Sees("Home"));
    content.StartDailyChallenge();
    EXPECT_EQ(State()["coins"], 180);
    // The list counts from 0 and the calendar from 1, so entry 13 is the fourteenth, the day asked
    // about above.
    EXPECT_TRUE(DataManager::LoadMonthCollect().infos[13].IsBought(SystemLanguage::English));
}

}  // namespace

}  // namespace Quillmoor
