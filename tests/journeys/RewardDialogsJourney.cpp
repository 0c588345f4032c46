/*
 * Checks that gifts, videos and purchases pay exactly what they should, even when buttons are
 * tapped several times in a row. LaunchRich starts from a known balance of 1000 coins and no
 * items, and Gained reports the difference as one number. Adverts are switched per test through
 * the device options, which have to be set before the launch.
 */
#include "config/GameConfig.h"
#include "journeys/Journey.h"
#include "play/ControlGame.h"
#include "save/DataManager.h"
#include "shell/ControlMain.h"
#include "ui/popup/CanvasPopBox.h"

namespace Quillmoor {
namespace {

using testing::AnyOf;

constexpr int startingGold = 1000;

struct RewardDialogs : Journey {
    void LaunchRich(bool giftIsDue = false) {
        LaunchAsVeteran(2, [=] {
            DataManager::SaveGold(startingGold);
            for (const auto save :
                 {DataManager::SaveHintCount, DataManager::SaveResetCount, DataManager::SaveMagnifierCount})
                save(0);
            // A default date lies far in the past, which makes the daily gift due.
            if (giftIsDue) DataManager::SaveDailyRewardTime(DateTime());
        });
    }

    /// Coins and items since the launch, as one number: a gift is 1, 50, 100 or 150.
    int Gained() {
        // Waits first, so that coins still in flight have landed in the total. A purchase makes
        // the result negative.
        Do("wait 3");
        return State()["coins"].get<int>() - startingGold + DataManager::LoadHintCount() +
               DataManager::LoadResetCount() + DataManager::LoadMagnifierCount();
    }
};

TEST_F(RewardDialogs, TheDailyGiftIsPaidOnceHoweverFastItIsTappedAndComesOncePerDay) {
    // A new seed for each launch tries the same hasty taps on up to six different draws.
    for (seed = 1; seed <= 6; ++seed) {
        LaunchRich(true);
        Do("tap ButtonGift1; tap ButtonGift3; wait 3");
        EXPECT_FALSE(Sees("Double"));
        Do("tap ButtonCollect; tap ButtonCollect; tap ButtonCollect");
        EXPECT_THAT(Gained(), AnyOf(1, 50, 100, 150));
        EXPECT_EQ(State()["screen"], "Main");
    }
    // The same day brings no second gift, but one second into another day the dialog is back.
    Launch();
    EXPECT_EQ(State()["dialog"], nullptr);
    Do("date 2026-03-15T00:00:01");
    Launch();
    EXPECT_EQ(State()["dialog"], "Checkin");
}

TEST_F(RewardDialogs, OnlyAWatchedVideoDoublesTheGift) {
    options.device.adverts = AdvertsMode::Demo;
    LaunchRich(true);
    Tap("ButtonGift2");
    Tap("ButtonReward");
    Tap("ButtonCloseAdvert");
    Tap("ButtonCollect");
    // Read now, because the next LaunchRich resets coins and items.
    const int single = Gained();

    LaunchRich(true);
    Tap("ButtonGift2");
    Tap("ButtonReward");
    Do("wait 5");
    EXPECT_EQ(State()["dialog"], nullptr);
    EXPECT_THAT(single, AnyOf(1, 50, 100, 150));
    // Each value is twice one of the single gifts, such as 300 for 150.
    EXPECT_THAT(Gained(), AnyOf(2, 100, 200, 300));
}

TEST_F(RewardDialogs, FreeCoinsOnTheWayOutOfTheShopArePaidOnceForEachVideo) {
    options.device.adverts = AdvertsMode::Demo;
    LaunchRich();
    Tap("ButtonShop");
    Tap("ButtonBack");
    Tap("ButtonWatch");
    Do("wait 7");
    Tap("ButtonWatch");
    // The second tap on claim must pay nothing more, so two videos give exactly two bonuses.
    Do("wait 7; tap ButtonClaim; tap ButtonClaim");
    EXPECT_EQ(Gained(), 2 * GameConfig::Current().ads.rewardVideoBonus);
    EXPECT_EQ(State()["screen"], "Main");

    Tap("ButtonShop");
    Tap("ButtonBack");
    Tap("ButtonWatch");
    Tap("ButtonCloseAdvert");
    // Unchanged since the check above: the third video was closed early and earned nothing.
    EXPECT_EQ(Gained(), 2 * GameConfig::Current().ads.rewardVideoBonus);
    EXPECT_EQ(State()["screen"], "Main");
}

TEST_F(RewardDialogs, AnItemIsHadForCoinsOrForAVideo) {
    for (const auto adverts : {AdvertsMode::None, AdvertsMode::Demo}) {
        options.device.adverts = adverts;
        LaunchRich();
        Tap("ButtonStart");
        driver().WaitUntil([&] { return State()["playable"] == true; });
        int uses = 0;
        // Counts the uses, since an item that is spent at once leaves no trace in the stock.
        ControlGame::Instance->OnUseGameItem.Subscribe(*ControlGame::Instance, [&](auto) { ++uses; });

        CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::ItemVideo, GameItemType::Hint);
        Tap("FREE");
        if (adverts == AdvertsMode::None) {
            EXPECT_TRUE(Sees("Toast"));
            Tap("ButtonPay");
        }
        Do("wait 5");
        EXPECT_EQ(uses, 1);
        // Paying costs the price of a hint, while the video costs nothing. In both cases the hint
        // is used up and does not stay in stock.
        EXPECT_EQ(Gained(), adverts == AdvertsMode::None ? -GameConfig::Current().game.HintPrice : 0);
        EXPECT_EQ(State()["screen"], "Game");
    }
}

}  // namespace
}  // namespace Quillmoor
