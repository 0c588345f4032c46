/*
 * Wins levels and checks what the completion screen shows, pays and leads to. Win launches the
 * game, plays the current level and notes the gold, and Earned measures from that point. Level
 * numbers in Win and in the state count from zero, so Win(20) completes what the screen calls
 * Level 21. Many tests ask for the same thing twice or at an awkward moment, to show that a prize
 * is paid once and that the game moves on by one level.
 */
#include "ads/ControlAds.h"
#include "journeys/LevelJourney.h"
#include "play/complete/ImageProgress.h"
#include "play/complete/WordCard.h"
#include "play/complete/WordCardArea.h"
#include "play/panel/CanvasGameText.h"
#include "playtest/Sight.h"
#include "save/DataManager.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

constexpr int giftGold = 20;

struct LevelComplete : LevelJourney {
    static CanvasGameText& host() { return *CanvasGameText::Instance; }
    static ControlMain& main() { return *ControlMain::Instance; }

    /// Wins the frontier level, and stops as soon as the screen offers a way on.
    void Win(int unlock) {
        LaunchAsVeteran(unlock);
        Do("play 1");
        // Noted after the win, so Earned leaves out whatever was paid during play.
        coins = main().GetGold();
    }

    // The short wait lets the button appear; the long one covers both the video and the move to
    // the next level.
    void WatchVideo() { Do("wait 0.5; tap ButtonReward; wait 8"); }
    int Earned() const { return main().GetGold() - coins; }
    static float Fill() { return host().imageProgress2->Get<ImageProgress>()->imageProgress->fillAmount; }

    int coins = 0;
};

TEST_F(LevelComplete, ANewLevelMovesTheBarAndNextTurnsToTheComingLevel) {
    Win(20);
    EXPECT_TRUE(Sees("Level 21 complete!") && Sees("1/10") && Sees("Level 21"));
    Do("wait 1.5");
    // Level 21 is the first of its chapter's ten, so the bar stands at 1/10 after its animation.
    EXPECT_NEAR(Fill(), 0.1f, 0.001f);
    EXPECT_TRUE(Sees("Level 22"));
    EXPECT_FALSE(Sees("ButtonReward") || Sees("ButtonCollect"));
    ExpectTidyScreen();

    // Asks to go on three times in quick succession, twice by "back" and once by touch.
    Do("back; back; wait 0.05; tap 540 1416; wait 1.5");
    EXPECT_EQ(State()["level"], 21) << "one level on, however often it was asked for";
    EXPECT_FALSE(Sees("CongratsQuads") || Sees("WordCardArea") || Sees("Gift") || Sees("ImagePictureBoard"));
}

TEST_F(LevelComplete, AChapterEndsWithAGiftThatPaysOnceAndNotOnAReplay) {
    Win(19);
    EXPECT_NEAR(Fill(), 1, 0.001f);
    EXPECT_FALSE(Sees("ButtonNext") || host().GetButtonNextEnable());
    // The first "back" must not skip the gift, and the second tap on the button must not pay
    // again.
    Do("back; wait 0.5; tap ButtonCollect; tap ButtonCollect; wait 3");
    EXPECT_EQ(Earned(), giftGold);
    EXPECT_EQ(State()["level"], 20);

    Do("back; wait 1");
    // Index 19 is Level 20 once more, now already finished, so the ordinary button takes the
    // gift's place.
    main().SetLevel(GameMode::Normal, 19);
    main().StartNormal();
    Do("play 1; wait 4");
    EXPECT_TRUE(Sees("ButtonNext"));
    EXPECT_FALSE(Sees("ImageProgress2") || Sees("Gift") || Sees("ButtonCollect"));
}

TEST_F(LevelComplete, APrizeThatIsOnTheScreenWhenTheGameIsClosedIsPaidOnce) {
    // The game is closed once before the gift is collected and once just after the tap; both must
    // end with 20 coins more. Level 21 ends no chapter and owes nothing.
    for (const auto& [level, script, paid] :
         {std::tuple{19, "wait 0", giftGold}, {19, "wait 0.5; tap ButtonCollect", giftGold}, {20, "wait 0", 0}}) {
        Win(level);
        // Read while the prize is still pending, so it serves as the base for the sum after the
        // relaunch.
        const int before = State()["coins"];
        Do(script);
        Launch();
        EXPECT_EQ(State()["coins"], before + paid) << level << " " << script;
    }

    const int hints = DataManager::LoadHintCount();
    Do("tap ButtonDaily; play 1");
    Launch();
    EXPECT_EQ(DataManager::LoadHintCount(), hints + 1);
}

TEST_F(LevelComplete, TheLastLevelGivesItsGiftOnceAndThenOffersToReturn) {
    Win(199);
    Do("wait 0.5; tap ButtonCollect");
    // Touches a card while the collected gift is still leading on, when no dialog may open any
    // more.
    driver().Tap(playtest::FindVisible("WordCard")->node->WorldBounds().Center());
    Do("wait 0.3");
    EXPECT_EQ(State()["dialog"], nullptr) << "going back to the level list would close it instead of the level";
    Do("wait 3");
    EXPECT_EQ(Earned(), giftGold);
    // Wins the last level a second time, when its gift has already been given.
    Do("play 1; wait 2");
    EXPECT_TRUE(Sees("Return"));
    EXPECT_FALSE(Sees("ButtonCollect"));
}

TEST_F(LevelComplete, AVideoDoublesTheGiftOrPaysABonusAndLeadsOn) {
    options.device.adverts = AdvertsMode::Demo;
    Win(19);
    WatchVideo();
    EXPECT_EQ(Earned(), 2 * giftGold);
    EXPECT_EQ(State()["level"], 20);

    Do("play 1");
    // Noted again, or the 40 coins of the doubled gift would count here too. The video after this
    // ordinary level pays 30.
    coins = main().GetGold();
    WatchVideo();
    EXPECT_EQ(Earned(), giftGold + 10);
    EXPECT_EQ(State()["level"], 21);
}

TEST_F(LevelComplete, AVideoThatIsCutShortOrComesLateLeadsNowhere) {
    options.device.adverts = AdvertsMode::Demo;
    Win(20);
    Do("wait 0.5; tap ButtonReward; wait 0.5; tap ButtonCloseAdvert; wait 2");
    EXPECT_EQ(Earned(), 0);
    EXPECT_FALSE(playtest::FindVisible("ButtonReward")->IsTappable());

    Tap("ButtonNext");
    // Reports a finished video when the player is already on the next level; the state must stay
    // at 21 and not go on to 22.
    ControlAds::Instance->OnRewardComplete.Raise(RewardRequestSource::GameTextReward2, true);
    Settle();
    EXPECT_EQ(State()["level"], 21);
}

TEST_F(LevelComplete, TheVideoCannotBeAddedToAGiftThatWasCollected) {
    options.device.adverts = AdvertsMode::Demo;
    Win(19);
    Do("wait 0.5; tap ButtonCollect; wait 0.1");
    // Touches the place directly, because Tap would first wait for the button to become tappable,
    // and the point is to press it within the moment after collecting.
    driver().Tap(host().buttonReward->WorldPosition());
    Do("wait 9");
    EXPECT_EQ(Earned(), giftGold);
    EXPECT_EQ(State()["level"], 20);
}

TEST_F(LevelComplete, OnlyTodaysChallengePaysItems) {
    LaunchAsVeteran(20);
    // The fixture's clock stands on the 14th, so day 13 is a past challenge without a prize and
    // day 14 is today's.
    for (const auto& [day, reward] : {std::pair{13, 0}, std::pair{14, 1}}) {
        // Counted afresh in each round, so only this round's reward is compared.
        const int hints = DataManager::LoadItemCount(GameItemType::Hint);
        main().StartDailyChallenge(day);
        Do("play 1; wait 1");
        EXPECT_EQ(Sees("DailyChallengeReward"), reward == 1);
        EXPECT_FALSE(Sees("ButtonNext") || Sees("Gift"));
        Do("tap ButtonClaim; tap ButtonClaim");
        EXPECT_FALSE(playtest::FindVisible("WordCard")->IsTappable());
        Do("wait 5");
        EXPECT_EQ(DataManager::LoadItemCount(GameItemType::Hint) - hints, reward);
        ASSERT_TRUE(driver().WaitUntil(ControlInput::EscapeEnable)) << "the calendar has counted its star";
        Do("back; wait 1");
        EXPECT_EQ(State()["screen"], "Main");
        EXPECT_TRUE(playtest::FindVisible("ButtonShop")->IsTappable());
    }
}

TEST_F(LevelComplete, TheBannerGivesBackAllTheRoomThatItTook) {
    Win(20);
    // Lets the screen's own animations finish, so that afterwards only the banner moves the texts.
    Do("wait 6");
    const auto places = [] {
        std::vector<int> heights;
        for (const auto& seen : playtest::ListVisible()) {
            // Rounding to whole units keeps tiny differences in the sums from counting as a move.
            if (seen.text) heights.push_back(std::lround(seen.node->WorldPosition().y));
        }
        return heights;
    };
    const auto before = places();
    // A height of 0 is tried as well: even then the texts must move, and they must return to the
    // same places.
    for (const float height : {170.0f, 0.0f}) {
        ControlAds::Instance->OnBannerVisibility.Raise(height);
        EXPECT_NE(places(), before);
        ControlAds::Instance->OnBannerInvisibility.Raise(height);
        EXPECT_EQ(places(), before);
    }
}

TEST_F(LevelComplete, CardsAreSortedAndFitTheirAreaWithoutTouching) {
    LaunchAsVeteran(20);
    const std::vector<Word> words{{u"PENGUIN"}, {u"WOLF"}, {u"IGLOO"}, {u"SHIP"}, {u"FOX"}};
    // Each pair is the height offered and the width expected. The tallest area narrows to 760,
    // while the lower ones keep the full 900, and at a height of 2 the cards must still fit.
    for (const auto& [height, width] : {std::pair{250.0f, 760.0f}, {100.0f, 900.0f}, {2.0f, 900.0f}}) {
        auto& area = WordCardArea::prefab.Instantiate<WordCardArea>(*host().wordCardParent);
        // The full width is set before Init, which may then narrow the area.
        area.node().sizeDelta.x = 900;
        area.Init(words, height, true);
        Do("wait 0.1");
        EXPECT_NEAR(area.node().Size().x, width, 0.1f);

        // Half a unit of slack on every side allows for rounding.
        const Rect room = area.node().WorldBounds().Grown(Insets::All(0.5f));
        std::vector<std::string> order;
        std::vector<Rect> taken;
        for (const auto* card : area.node().GetAllInChildren<WordCard>()) {
            const Rect bounds = card->node().WorldBounds();
            EXPECT_TRUE(room.Contains(bounds.min) && room.Contains(bounds.max));
            // Comparing each card with those before it covers every pair.
            for (const Rect& other : taken) EXPECT_TRUE(bounds.Intersection(other).IsEmpty());
            taken.push_back(bounds);
            order.push_back(card->text->text);
        }
        // Shorter words come first, and equal lengths keep the order given: WOLF stays ahead of
        // SHIP, which an alphabetical sort would reverse.
        EXPECT_THAT(order, testing::ElementsAre("FOX", "WOLF", "SHIP", "IGLOO", "PENGUIN"));
    }
}

}  // namespace
}  // namespace Quillmoor
