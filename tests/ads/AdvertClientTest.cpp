/*
 * Drives the real advert client on a simulated phone and checks the SDK calls it makes, the
 * answers it gives and the events it passes on. Options are changed before launching, because the
 * phone is built from them at that moment. Time then moves on by frames or waits, and the results
 * are read from the recorded calls, the log and the drawn scene. Tests that need all the client's
 * objects launch and settle first, while those about the start launch by themselves. The last two
 * tests use a listener and a queue directly, without a phone.
 */
#include "ads/AdvertFixture.h"
#include "ads/GoogleOpenAds.h"
#include "ads/MainThreadQueue.h"
#include "ads/sdk/DummyConfigUtilityClient.h"
#include "ads/sdk/VeskEventReporter.h"

namespace Quillmoor {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using AdvertClient = AdvertFixture;

TEST_F(AdvertClient, StartsAndEndsTheSdkInOrder) {
    Launch();
    phone->Wait(0.1);
    client->CleanUp();

    // The whole record has to match, order and repeats included, so a call added to the start or
    // the end of the client belongs in this list too.
    EXPECT_THAT(sdk.Calls(), testing::ElementsAreArray({"ConfigUtility.getInstance",
                                                        "AdManager.addTestDevices",
                                                        "AdManager.addTestDevices",
                                                        "AdManager.addTestDevices",
                                                        "AdManager.addTestDevices",
                                                        "ConfigUtility.initialize",
                                                        "AdManager.setAdjustEnabled",
                                                        "FirebaseReporter.<init>",
                                                        "AdManager.setFirebaseEnabled",
                                                        "ConfigUtility.getConfigCenter",
                                                        "ConfigCenter.setOnConfigCenterUpdateListener",
                                                        "ConfigUtility.checkConfigUD",
                                                        "AdManager.setPreferedBannerSize",
                                                        "AdManager.setMediationInitListener",
                                                        "AdManager.onCreate",
                                                        "AdManager.getInterstitialAd",
                                                        "AdViewClient.<init>",
                                                        "AdManager.onStart",
                                                        "AdManager.onResume",
                                                        "AdViewClient.destroy",
                                                        "AdManager.onPause",
                                                        "AdManager.onStop",
                                                        "AdManager.onDestroy"}));
    EXPECT_THAT(sdk.ArgumentsOf("AdManager.setPreferedBannerSize"), ElementsAre(6));
    // The configuration is the third argument and is compared as text, so the order of its keys
    // counts. The raw strings join into one line.
    EXPECT_EQ(sdk.ArgumentsOf("ConfigUtility.initialize").at(2).AsString(),
              R"({"ad":{"banner":{"type":"priority","ad":[{"type":"maxwrap","id":"a9e3c07d51f2b6e4","valid":30},)"
              R"({"type":"google","id":"example-pub-1357924680135792/2468013579","valid":30,"bid":0.6},)"
              R"({"type":"google","id":"example-pub-1357924680135792/3141592653","valid":30,"bid":0.3}]},)"
              R"("inter":{"type":"priority","ad":[{"type":"max","id":"e6b2f15d70c3e9a8"}]},)"
              R"("_rewarded":{"type":"priority","ad":[{"type":"max","id":"7f1d2e5c08b4a6d3"},)"
              R"({"type":"google","id":"example-pub-1357924680135792/2718281828"}]}}})");
}

TEST_F(AdvertClient, IsReadyOnceWhateverTheSdkDoes) {
    constexpr std::nullopt_t never = std::nullopt;
    // An announced update is waited for up to 3 seconds, and mediation up to 3 more. With the
    // update at 1 and mediation taking 0.5, ready is 1.5; when neither comes, it is 3 + 3 = 6. An
    // unannounced update does not delay readiness, but still brings a second attempt.
    const struct {
        bool announcesUpdate;
        std::optional<double> update, mediation;
        double ready;
        int attempts;
    } cases[] = {
        {false, never, 0, 0, 1}, {false, never, never, 3, 1}, {false, never, 5, 3, 1},    {false, 2, 0, 0, 2},
        {true, 1, 0.5, 1.5, 1},  {true, 1, 2.5, 3.5, 2},      {true, never, 0.5, 3.5, 1}, {true, never, never, 6, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // The log and the SDK record run on through all the cases, so each case counts from where
        // the last one ended.
        const int attemptsBefore = log.Count("Enter initialAdManager"), createdBefore = sdk.Count("AdManager.onCreate");
        options.advertScript.announcesUpdate = test.announcesUpdate;
        options.advertScript.configUpdateDelay = test.update;
        options.advertScript.mediationDelay = test.mediation;
        readyAt.clear();
        Launch();
        // This goes past the latest expected moment, so a second ready call would be noticed as
        // well.
        phone->Wait(7);

        // The tolerance leaves room for a few frames: a ready of 1.5 may fall between 1.505 and
        // 1.575. Exactly one entry is accepted.
        EXPECT_THAT(readyAt, ElementsAre(DoubleNear(test.ready + 0.04, 0.035)));
        EXPECT_EQ(log.Count("Enter initialAdManager") - attemptsBefore, test.attempts);
        EXPECT_EQ(sdk.Count("AdManager.onCreate") - createdBefore, 1);
    }
}

TEST_F(AdvertClient, CreatesOnceWhenTheUpdateRacesTheTimeOutAndTheEnd) {
    options.advertScript.configUpdateDelay = 0;
    for (int round = 0; round < 40; ++round) {
        const int createdBefore = sdk.Count("AdManager.onCreate");
        Launch();
        phone->isDrained = false;
        // Round 0 runs one frame and round 39 runs forty, so the end falls at a different point of
        // the start each time.
        for (int frame = 0; frame <= round; ++frame) {
            phone->Frame();
            client->ShowBanner(0, BannerPosition::Bottom);
            client->LoadRewardVideo();
            // Asked on frames 7, 15, 23 and so on, so the rounds before round 7 end without this
            // question.
            if (frame % 8 == 7) client->IsInterstitialLoaded(0);
        }
        // The client is cleaned up and destroyed while its phone still exists.
        client->CleanUp();
        client.reset();
        phone.reset();
        // Even the round that ends after a single frame must have created the manager, and no
        // round may do so twice.
        ASSERT_EQ(sdk.Count("AdManager.onCreate") - createdBefore, 1);
    }
}

TEST_F(AdvertClient, AnswersNoBeforeItsObjectsExist) {
    options.advertScript.announcesUpdate = true;
    Launch();
    // Compared again further down, to show that none of the requests in between reached the SDK.
    const auto callsBefore = sdk.Calls();

    client->ShowBanner(0, BannerPosition::Bottom);
    client->LoadInterstitial();
    client->LoadRewardVideo();
    EXPECT_FALSE(client->IsBannerLoaded() || client->IsRewardLoaded() || client->ShowRewardAd());
    EXPECT_FALSE(client->IsNativeAdLoaded() || client->GetValidNativeAd());
    EXPECT_FALSE(log.Has("initial error"));
    EXPECT_FALSE(client->IsInterstitialLoaded(0) || client->ShowInterstitial(0) || client->ShowOpenAd(0));
    // Each question is reached because the one before it answered false, so three questions leave
    // three entries.
    EXPECT_EQ(log.Count("initial error"), 3);

    EXPECT_THAT(Reported([&](auto answer) { return client->ShowInterstitialCo(0, answer); }), ElementsAre(false));
    // The frame number is absolute, so the order of these two questions matters: the first answers
    // without waiting, the second takes one frame.
    EXPECT_EQ(GameTime::Frame(), 0);
    EXPECT_THAT(Reported([&](auto answer) { return client->IsBannerLoadedCo(answer); }), ElementsAre(false));
    EXPECT_EQ(GameTime::Frame(), 1);
    EXPECT_EQ(sdk.Calls(), callsBefore);

    expectsProblems = true;
    client->SetPreferedBannerSize(BannerSize::Banner_320_50);
    phone->Wait(3.1);
    EXPECT_TRUE(log.Has("SetPreferedBannerSize should called before"));
    // The late size is complained about, yet it still reaches the SDK: 4 here, against 6 when no
    // size is asked for.
    EXPECT_THAT(sdk.ArgumentsOf("AdManager.setPreferedBannerSize"), ElementsAre(4));
}

TEST_F(AdvertClient, SurvivesFailingSdkCalls) {
    expectsProblems = true;
    sdk.failing = {"AdViewClient.<init>", "AdManager.showInterAd"};
    Launch();
    phone->Wait(0.1);
    EXPECT_EQ(readyAt.size(), 1);
    // No advert has been shown yet, so both problems come from the start.
    EXPECT_EQ(log.Problems().size(), 2);
    // The start creates the AdViewClient before it calls onStart, so a failure there keeps onStart
    // from being reached.
    EXPECT_EQ(sdk.Count("AdManager.onStart"), 0);

    client->LoadInterstitial();
    phone->Wait(1);
    EXPECT_TRUE(client->IsInterstitialLoaded(0)) << "what was created before the failure stays usable";
    EXPECT_FALSE(client->ShowInterstitial(0));
    EXPECT_THAT(Reported([&](auto answer) { return client->ShowInterstitialCo(0, answer); }), ElementsAre(false));

    // Comes last, since SDK calls no longer run once the bridge has stopped.
    phone->device.bridge().Stop();
    EXPECT_FALSE(client->IsInterstitialLoaded(0)) << "a call that never runs must not be waited for";
}

TEST_F(AdvertClient, NeverHasAnAdvertInTheModeNone) {
    options.adverts = AdvertsMode::None;
    LaunchAndSettle();
    client->ShowBanner(0, BannerPosition::Bottom);
    client->LoadInterstitial();
    client->LoadRewardVideo();
    phone->Wait(2);

    // A failed load is logged but is no problem, as the teardown of this test still demands a log
    // without problems.
    EXPECT_TRUE(log.Has("inter ad failed to load") && log.Has("reward ad failed to load"));
    EXPECT_FALSE(client->IsBannerLoaded() || client->ShowInterstitial(0) || client->ShowRewardAd());
    EXPECT_EQ(client->getSuggestBannerAdHeight(), 0);
    EXPECT_THAT(Scene::SystemLayer().Children(), IsEmpty());
}

TEST_F(AdvertClient, ShowsTheBannerWhereAndWhenAsked) {
    LaunchAndSettle();
    client->ShowBanner(0, BannerPosition::Top);
    client->SetBannerVisibility(false);
    phone->Wait(1);
    // Hiding the banner does not stop it from loading; it is merely not drawn.
    EXPECT_TRUE(client->IsBannerLoaded());
    EXPECT_FALSE(Drawn("DemoBanner"));

    client->SetBannerVisibility(true, true);
    phone->Frame();
    ASSERT_TRUE(Drawn("DemoBanner"));
    // The origin is in the middle of a canvas 1920 high, so the top edge is at 960 and the bottom
    // edge at -960.
    EXPECT_EQ(Drawn("DemoBanner")->WorldBounds().max.y, 960);
    client->UpdateOrientation(1);
    phone->Frame();
    EXPECT_EQ(Drawn("DemoBanner")->WorldBounds().min.y, -960);
    EXPECT_EQ(Drawn("DemoBanner")->Size().y, client->getCurrentSuggestBannerAdHeight());
}

TEST_F(AdvertClient, RewardsOnlyAVideoWatchedToItsEnd) {
    LaunchAndSettle();
    std::string heard;
    // Makes a listener that writes down its word. The word is captured by value because the
    // listener outlives this call, and the main thread's id is taken here for comparison, as the
    // SDK's events arrive on another thread.
    const auto note = [&, mainThread = std::this_thread::get_id()](std::string word) {
        return [&heard, mainThread, word](auto&, auto&) {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            heard += word + " ";
        };
    };
    client->rewardListener->OnSuccess.Add(note("loaded"));
    client->rewardListener->OnShow.Add(note("shown"));
    client->rewardListener->OnFinishWithReward.Add(note("earned"));
    client->rewardListener->OnDismiss.Add(note("closed"));
    // Adding gives back what removing needs, so "removed" must not turn up in any of the expected
    // texts.
    client->rewardListener->OnDismiss.Remove(client->rewardListener->OnDismiss.Add(note("removed")));
    client->LoadRewardVideo();
    phone->Wait(1);

    // The leading "loaded" of the first ending comes from the load before the loop. The closing
    // "loaded" of each is the next video, which the following round shows.
    const std::pair<std::function<void()>, std::string> endings[] = {
        {[&] { phone->Wait(4.5); }, "loaded shown earned closed loaded "},
        {[&] { phone->Tap(*Drawn("ButtonCloseAdvert")); }, "shown closed loaded "},
        {[&] { Input::Current().PressKey(Input::backKey); }, "shown closed loaded "},
    };
    for (const auto& [end, expected] : endings) {
        const double gameTime = GameTime::Now();
        ASSERT_TRUE(client->ShowRewardAd());
        phone->Wait(1);
        // Game time stands still while the advert is up, although the phone has waited a second.
        EXPECT_EQ(GameTime::Now(), gameTime);
        EXPECT_FALSE(client->IsRewardLoaded());
        end();
        phone->Wait(1);
        EXPECT_FALSE(phone->engine->IsPaused() || Drawn("DemoAdvert"));
        // Emptying the text here lets the next round start with nothing heard.
        EXPECT_EQ(std::exchange(heard, ""), expected);
    }
}

TEST_F(AdvertClient, ShowsAppOpenAdvertsByBothRoads) {
    LaunchAndSettle();
    std::optional<std::string> source;
    client->openadListener->OnShow.Add([&](auto&, const AdLoadedEventArgs& shown) { source = shown.Source; });
    // An app open advert must not be reported to the interstitial listener.
    client->interadListener->OnShow.Add([](auto&, auto&) { ADD_FAILURE(); });
    client->LoadOpenAd();
    phone->Wait(1);
    EXPECT_THAT(Reported([&](auto answer) { return client->IsOpenAdLoadedCo(0, answer); }), ElementsAre(true));
    EXPECT_TRUE(client->ShowOpenAd(7));
    EXPECT_THAT(sdk.ArgumentsOf("AdManager.showOpenAd"), ElementsAre("open", 7));
    phone->Wait(3.25);
    EXPECT_EQ(source, "demo");

    GoogleOpenAds openAds;
    const auto isAvailable = [&](auto answer) { return openAds.isAdAvailable(answer); };
    openAds.fetchAd();
    // Fetching takes time, so the advert is not available directly after the request.
    EXPECT_THAT(Reported(isAvailable), ElementsAre(false));
    phone->Wait(1);
    EXPECT_THAT(Reported(isAvailable), ElementsAre(true));
    // The routine ends within Run, but the advert is drawn only after the next frame.
    EXPECT_FALSE(owner->Run(openAds.showAdIfAvailable(nullptr)).IsRunning());
    phone->Frame();
    EXPECT_TRUE(Drawn("DemoAdvert"));
}

TEST_F(AdvertClient, RunsLateWorkOnItsOwnerWhileThatLives) {
    LaunchAndSettle();
    int runs = 0;
    client->TryInvoke([&] { ++runs; }, 1, true);
    phone->Wait(0.9);
    EXPECT_EQ(runs, 0);
    phone->Wait(0.2);
    EXPECT_EQ(runs, 1);

    owner->Destroy();
    phone->Frame();
    client->TryInvoke([&] { runs += 10; }, 1, true);
    client->TryInvoke([&] { runs += 100; }, 1, false);
    phone->Wait(2);
    // With the owner gone, the action passed with true still runs and the one passed with false is
    // dropped: 1 + 10 = 11, not 111.
    EXPECT_EQ(runs, 11);

    ConfigUtilityClient orphan;
    // The count is 11 before this, so 0 proves that the ready callback ran inside initialize.
    orphan.initialize(nullptr, [&] { runs = 0; });
    EXPECT_EQ(runs, 0) << "without an owner there is no waiting";
}

TEST_F(AdvertClient, HandsEventsToTheSdksReporter) {
    Launch();
    VeskEventReporter::LogEvent("won", {{"level", 3}});
    const JavaArguments arguments = sdk.ArgumentsOf("VeskEventsReporter.logEventInJsonType");
    EXPECT_EQ(arguments.at(0), "won");
    // The properties arrive as a Java object that is read by key.
    EXPECT_EQ(arguments.at(1)->Call("get", "level"), 3);
}

TEST_F(AdvertClient, TheDummyIsReadyAtOnceAndRefusesAFrameLater) {
    Launch();
    const auto callsBefore = sdk.Calls();
    DummyConfigUtilityClient dummy;
    IConfigUtilityClient& any = dummy;
    bool hadListeners = false;
    // The listeners have to exist by the time the callback runs, so that a caller can subscribe in
    // it.
    any.initialize(owner, [&] { hadListeners = any.bannerListener && any.interadListener && any.rewardListener; });
    EXPECT_TRUE(hadListeners);

    any.LoadInterstitial();
    EXPECT_FALSE(any.IsInterstitialLoaded(0) || any.ShowInterstitial(0) || any.ShowRewardAd());
    EXPECT_EQ(sdk.Calls(), callsBefore);
    EXPECT_THAT(Reported([&](auto answer) { return any.ShowRewardAdCo(answer); }), ElementsAre(false));
    // The refusal comes on the frame after the question, not within the call.
    EXPECT_EQ(GameTime::Frame(), 1);
}

TEST(ListenerProxies, PassOnWhatTheSdkLeftOutAsAbsent) {
    RewardVideoAdListener listener;
    // Starts with a text, so that its absence afterwards shows the handler ran and overwrote it.
    AdLoadedEventArgs shown{.Source = "unheard"};
    listener.OnShow.Add([&](SdkListener& sender, const AdLoadedEventArgs& args) {
        EXPECT_EQ(&sender, &listener);
        shown = args;
    });
    listener.Call("onShow", nullptr, nullptr, "unit");
    EXPECT_EQ(shown.Source, std::nullopt);
    EXPECT_EQ(shown.Id, "unit");
}

TEST(MainThreadQueue, RunsWhatOtherThreadsAndItsOwnActionsAdd) {
    MainThreadQueue queue;
    int count = 0;
    const auto addMany = [&] {
        // Each action adds another one while the queue is being drained, so the count also depends
        // on nested additions. Two threads with 500 each make 1000.
        for (int i = 0; i < 500; ++i) queue.Add([&] { queue.Add([&] { ++count; }); });
    };
    {
        // Both threads are joined at the end of this block, so the drain after it finds everything
        // they added. The drain inside runs while they may still be adding.
        const std::jthread first(addMany), second(addMany);
        // An empty action must be harmless.
        queue.Add(nullptr);
        queue.Drain();
    }
    queue.Drain();
    EXPECT_EQ(count, 1000);
}

}  // namespace
}  // namespace Quillmoor
