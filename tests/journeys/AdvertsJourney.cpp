/*
 * Plays the game through scripted commands with demo adverts on, and checks when banners,
 * interstitials, rewarded videos and the cross-promotion panel appear, close and report back. A
 * spy watches the advert script, so the tests judge both by what the screen shows and by the SDK
 * calls counted. Launch options must be set before the launch, while the spy's list of refused
 * calls can also change in mid-game. Many waits bracket a limit, one ending just short of it and
 * the next just past it.
 */
#include "ads/ControlAds.h"
#include "ads/SdkSpy.h"
#include "base/Disk.h"
#include "journeys/Journey.h"
#include "play/ControlGame.h"
#include "playtest/Sight.h"
#include "promo/Channel.h"
#include "save/DataManager.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"
#include "support/LogCapture.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr int levelWithAdverts = 20;

struct Adverts : Journey {
    Adverts() {
        options.device.adverts = AdvertsMode::Demo;
        sdk.Watch(options.device.advertScript);
    }
    // The body of a destructor runs before the members are destroyed, so the game shuts down, and
    // makes its last SDK calls, while the spy still exists.
    ~Adverts() override { Quit(); }

    static ControlAds& ads() { return *ControlAds::Instance; }
    static ControlMain& main() { return *ControlMain::Instance; }

    SdkSpy sdk;
};

TEST_F(Adverts, TheBannerShowsOnlyOnceAdvertsAreOn) {
    LaunchAsVeteran(3);
    Do("pause; resume; wait 3");
    EXPECT_FALSE(Sees("DemoBanner") || Sees("DemoAdvert"));

    LaunchAsVeteran(levelWithAdverts);
    ASSERT_TRUE(Sees("DemoBanner"));
    EXPECT_NEAR(ControlAds::BannerHeight(), playtest::FindVisible("DemoBanner")->bounds.Height(), 1);
    ExpectTidyScreen();

    std::vector<float> hidden;
    ads().OnBannerInvisibility.Subscribe(ads(), [&](float height) { hidden.push_back(height); });
    main().SetIsBuyAds(true);
    main().CheckBanner();
    // The second call must add nothing: the list checked below holds exactly one height, so hiding
    // a hidden banner raises no further event.
    main().CheckBanner();
    Do("wait 0.1");
    EXPECT_THAT(hidden, ElementsAre(ControlAds::BannerHeight()));
    EXPECT_FALSE(Sees("DemoBanner"));

    Quit();
    EXPECT_EQ(sdk.Calls().back(), "AdManager.onDestroy");
}

TEST_F(Adverts, ComingBackShowsOneInterstitialBehindACover) {
    LaunchAsVeteran(levelWithAdverts);
    // The delay starts afresh with the second return: 1.9 seconds after the first one there is
    // still no advert, and 1.1 seconds after the second there is. In between, input is already
    // off, which is the cover at work.
    Do("pause; resume; wait 1; pause; resume; wait 0.9");
    EXPECT_FALSE(ControlInput::InputEnable() || Sees("DemoAdvert"));
    Do("wait 0.2");
    ASSERT_TRUE(Sees("Demo interstitial"));
    ExpectTidyScreen();

    const int placed = sdk.Count("AdViewClient.setPosition");
    Do("back; wait 6");
    EXPECT_FALSE(Engine::Current().IsQuitting()) << "the back key was the advert's";
    EXPECT_TRUE(ControlInput::InputEnable());
    EXPECT_EQ(sdk.Count("AdManager.showInterAd"), 1) << "the advert's own pause brings no further advert";
    EXPECT_EQ(sdk.Count("AdViewClient.setPosition") - placed, 61);
}

TEST_F(Adverts, InterstitialsKeepTheTestGroupsInterval) {
    LaunchAsVeteran(levelWithAdverts,
                    [] { DataManager::SaveContrastInfo({.fullAdIntervalType = FullAdIntervalType::Type1}); });
    EXPECT_FALSE(main().ShowInterstitial(InterRequestSource::ApplicationPause));
    Do("wait 30");
    ASSERT_TRUE(main().ShowInterstitial(InterRequestSource::ApplicationPause));

    Do("wait 10");
    main().ShowRewardVideo(RewardRequestSource::GameAskMean);
    // 10 and 19.9 make 29.9 seconds since the last interstitial, just short of the 30; the next
    // 0.2 bring it to 30.1. The video in between neither restarts the count nor holds it up.
    Do("wait 19.9");
    EXPECT_FALSE(ads().IsInterstitialLoaded());
    Do("wait 0.2");
    EXPECT_TRUE(ads().IsInterstitialLoaded()) << "it counts real time, and no video";
}

TEST_F(Adverts, AnInterstitialThatTheSdkRefusesCountsAsClosedASecondLater) {
    sdk.refusing = {"AdManager.showInterAd"};
    LaunchAsVeteran(levelWithAdverts);
    const int placed = sdk.Count("AdViewClient.setPosition");

    EXPECT_FALSE(main().ShowInterstitial(InterRequestSource::GameWin));
    // The refusal is answered at once with false, but the banner is placed again only between 0.9
    // and 1.1 seconds later, as after a real close.
    Do("wait 0.9");
    EXPECT_EQ(sdk.Count("AdViewClient.setPosition"), placed);
    Do("wait 0.2");
    EXPECT_GT(sdk.Count("AdViewClient.setPosition"), placed) << "a close puts the banner back in its place";
}

TEST_F(Adverts, AWonLevelIsReleasedByTheCloseOrASecondAfterARefusal) {
    LaunchAsVeteran(levelWithAdverts);
    // A reference to the game's own flag, not a copy: it follows what the game sets, and the
    // exchange below clears it in the game too.
    bool& isReleased = ControlGame::Instance->isInterClose;

    ASSERT_TRUE(main().ShowInterstitial(InterRequestSource::ApplicationPause));
    Do("wait 5");
    EXPECT_FALSE(isReleased);

    ASSERT_TRUE(main().ShowInterstitial(InterRequestSource::GameWin));
    Do("wait 2");
    EXPECT_FALSE(isReleased);
    Do("tap ButtonCloseAdvert; wait 0.1");
    EXPECT_TRUE(std::exchange(isReleased, false));
    // With the flag cleared, a fallback that still ran after the close would set it again within
    // these 2 seconds.
    Do("wait 2");
    EXPECT_FALSE(isReleased) << "the fallback came second";

    app().Drain();
    sdk.refusing = {"AdManager.showInterAd"};
    EXPECT_FALSE(main().ShowInterstitial(InterRequestSource::GameWin));
    Do("wait 0.9");
    EXPECT_FALSE(isReleased);
    Do("wait 0.2");
    EXPECT_TRUE(isReleased);
}

TEST_F(Adverts, AVideoReportsItsOwnSourceAndWhetherItWasWatched) {
    using enum RewardRequestSource;
    LaunchAsVeteran(levelWithAdverts);
    std::vector<std::pair<RewardRequestSource, bool>> results;
    int loads = 0;
    ads().OnRewardComplete.Subscribe(ads(), [&](auto source, bool earned) { results.emplace_back(source, earned); });
    ads().OnRewardSuccess.Subscribe(ads(), [&] { ++loads; });

    main().ShowRewardVideo(GameAskMean);
    // 14 seconds pass but only 4 of them in the foreground, so the video is still up. The 2
    // seconds after the check let it end as watched.
    Do("wait 2; pause; wait 10; resume; wait 2");
    EXPECT_TRUE(Sees("Demo rewarded video")) << "it does not play in the background";
    Do("wait 2");
    main().ShowRewardVideo(CheckinReward);
    Do("wait 0.1; tap ButtonCloseAdvert; wait 0.1");
    ads().ShowRewardVideo(FreeCoinsClaim);  // The next one has not loaded yet.
    Do("wait 7");

    EXPECT_THAT(results, ElementsAre(Pair(GameAskMean, true), Pair(CheckinReward, false)));
    EXPECT_EQ(loads, 2);
    EXPECT_THAT(Disk::Read(dataFolder / "analytics.jsonl").value_or(""),
                testing::ContainsRegex("VideoSource.*dictionary.*VideoSource.*daily"));
}

struct CrossPromotion : Adverts {
    CrossPromotion() {
        options.device.server = channel.Address();
        channel.Serve("/WordServer/quillmoor_config_new.json", "{}");
    }

    /// Launches, lets the downloads end, and wins a level: the level-complete screen offers the panel.
    void LaunchAndOffer() {
        LaunchAsVeteran(levelWithAdverts);
        // Waits before the first check, so the downloads get half a second to begin; checked at
        // once, the loop could end before one had started.
        do Do("wait 0.5");
        while (app().IsWaitingForServer());
        Do("play 1; wait 1");
    }

    Channel channel;
};

TEST_F(CrossPromotion, TakesTheBannersPlaceOnlineAndFromTheCache) {
    channel.List("com.example.red", Icon(Color::Hex(0xef5350)));
    channel.List("com.example.green", Icon(Color::Hex(0x4cb944)));
    channel.List("com.example.blue");
    channel.Publish();

    // The second round runs without the channel's address, so its panel has to come from what the
    // first round stored. Removing the analytics before each launch keeps the events of the two
    // rounds apart.
    for (const bool isOnline : {true, false}) {
        if (!isOnline) options.device.server = "";
        Disk::Remove(dataFolder / "analytics.jsonl");
        LaunchAndOffer();
        EXPECT_FALSE(Sees("DemoBanner"));
        EXPECT_TRUE(ads().IsBannerVisibility()) << "the screens keep its room free";
        ExpectTidyScreen();
        if (const char* folder = std::getenv("SHOTS")) Do(fmt::format("shot {}/Promotion.png", folder));

        Tap("com.example.green");
        EXPECT_THAT(std::exchange(openedAddresses, {}), ElementsAre(testing::EndsWith("?id=com.example.green")));
        Do("wait 3; back; wait 15");
        EXPECT_TRUE(Sees("DemoBanner"));
        EXPECT_FALSE(Sees("com.example.green"));
        EXPECT_THAT(PushEvents(dataFolder.path()),
                    ElementsAre("PushClick com.example.green", "PushShow com.example.red", "PushShow com.example.green",
                                "PushShow com.example.blue"));
        Quit();
    }
}

TEST_F(CrossPromotion, AHostileServerChangesNothingOutsideTheCache) {
    const LogCapture log;
    const std::string png = Icon(Color::Black());
    // Seen from game/PushAsset, the first name would land in game and the second beside it, and
    // the checks below look in both places. The other two are also names of preferences. These
    // four account for the four logged problems.
    for (const char* name : {"../escaped.png", "../../escaped.png", "game_gold", "game_ads"}) channel.List(name);
    channel.List("bad.truncated", png.substr(0, png.size() / 2));
    channel.List("bad.bytes", png + std::string(2 << 20, ' '));
    channel.List("bad.pixels", EncodePng(Bitmap(1, 30'000)));
    channel.List("bad.script", "#!/bin/sh");
    channel.List("bad.stall");
    channel.Stall(Channel::folder + "bad.stall");
    channel.List("good.app");
    channel.Publish();
    // One level further down, so that a file written just above the game's folder still lands
    // inside the test's own and shows in its listing.
    options.device.dataFolder = dataFolder / "game";

    LaunchAndOffer();
    EXPECT_TRUE(Sees("good.app"));
    EXPECT_THAT(Disk::List(dataFolder / "game/PushAsset"), ElementsAre("good.app"));
    EXPECT_THAT(Disk::List(dataFolder.path()), ElementsAre("game"));
    EXPECT_FALSE(Disk::IsFile(dataFolder / "game/escaped.png"));
    EXPECT_FALSE(app().device().device().preferences.HasKey("game_ads"));
    // An absent key falls back to the game's own figure and passes; a stored one has to match it.
    EXPECT_EQ(app().device().device().preferences.GetInt("game_gold").value_or(main().GetGold()), main().GetGold());
    EXPECT_THAT(log.Problems(), testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("no package identifier"))));
}

}  // namespace
}  // namespace Quillmoor
