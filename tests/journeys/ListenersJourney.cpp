/*
 * Plays the reef level in ways that its listeners should notice: misses in a row make an item
 * button jiggle, while long play, pondering, hectic touches or many items lead to an offer to skip
 * the level. The skip listeners work only after a test has put them in service, and again after
 * each launch. Long waits are simulated by moving the game clock in big steps between frames. An
 * offer is then checked in the save, on the screen and in the analytics log.
 */
#include "base/Disk.h"
#include "journeys/LevelJourney.h"
#include "play/events/UserActionListenManager.h"
#include "play/items/ButtonGameItem.h"
#include "play/items/CanvasGameButton.h"
#include "save/FileManager.h"
#include "support/LogCapture.h"

namespace Quillmoor {
namespace {

using testing::HasSubstr;

struct Listeners : LevelJourney {
    /// Only ANCHOR can be taken, and the other rows hold bonus words.
    const Rows jumbled{"  V   ", "  CARE", "  COLA", "  SOAR", "ANCHOR"};

    static UserActionListenManager& bus() { return *UserActionListenManager::Instance; }
    static bool IsOffered() { return CanvasGameButton::LoadSkipLevelOffer().level == reef; }
    static std::string Saved(std::string_view key) { return FileManager::GetPrefString(key, ""); }

    // Watches the item buttons for up to 0.3 s after the swipe and answers whether one left its
    // centre. It settles before it returns, so that the next swipe starts from a board at rest.
    bool JigglesAfter(std::string_view run) {
        Do(fmt::format("swipe {}", run));
        const auto isOffCentre = [](const ButtonGameItem* item) { return item->rect->anchoredPosition.x != 0; };
        const auto items = CanvasGameButton::Instance->node().GetAllInChildren<ButtonGameItem>();
        const bool jiggles = driver().WaitUntil([&] { return std::ranges::any_of(items, isOffCentre); }, 0.3);
        Settle();
        return jiggles;
    }

    /// Does for a skip listener what the game does not.
    static void PutInService(SkipLevelButtonListenerBase& listener) {
        // Set before Init and Start, so that the listener runs for the reef and keeps its record
        // under English.
        listener.currentLanguage = SystemLanguage::English;
        listener.currentLevel = reef;
        // The list gets only the address, so the listener must outlive its entry. The tests pass
        // members of the bus itself.
        bus().userActionListenerList.push_back(&listener);
        listener.Init();
        listener.Start();
    }

    /// About one frame to the second.
    void Idle(int seconds) {
        // Zero seconds run no frame at all, which makes TouchEvery(0, n) a plain burst of n taps.
        for (const double until = GameTime::Now() + seconds; GameTime::Now() < until; driver().Frame()) {
            for (int step = 0; step < 9; ++step) GameTime::Current().Advance(GameTime::longestStep);
        }
    }

    void TouchEvery(int seconds, int times) {
        for (int touch = 0; touch < times; ++touch) {
            Idle(seconds);
            Do("tap 5 1000");
        }
    }

    void ExpectOffer(SkipLevelEventType reason) {
        Do("wait 1");
        EXPECT_TRUE(IsOffered() && Sees("ButtonSkipLevel"));
        EXPECT_EQ(CanvasGameButton::LoadSkipLevelOffer().type, reason);
        // The pattern may not cross a line break, so the event and its reason have to stand in the
        // same record.
        EXPECT_THAT(Disk::Read(dataFolder / "analytics.jsonl").value_or(""),
                    testing::ContainsRegex(fmt::format("SkipDialogShow[^\n]*{}", reason)));
    }
};

TEST_F(Listeners, AnItemJigglesAfterThreeMissesInARow) {
    EnterReef(jumbled);
    // A new bonus word starts the count again, and a repeated one is a miss.
    for (const char* run : {"NCH", "NCH", "CAR", "NCH", "NCH"}) EXPECT_FALSE(JigglesAfter(run)) << run;
    // CAR was new the first time and cleared the two misses before it. Now it is a repeat, and the
    // third miss after NCH and NCH.
    EXPECT_TRUE(JigglesAfter("CAR"));
    for (const char* run : {"NCH", "NCH"}) EXPECT_FALSE(JigglesAfter(run));

    Do("back");
    Enter();
    for (const char* run : {"NCH", "NCH"}) EXPECT_FALSE(JigglesAfter(run)) << "leaving forgets the misses";
    EXPECT_TRUE(JigglesAfter("NCH"));

    bus().itemHintJiggleListener.Dispose();
    for (const char* run : {"NCH", "NCH", "NCH"}) EXPECT_FALSE(JigglesAfter(run));
}

TEST_F(Listeners, NobodyOffersASkipByThemselves) {
    EnterReef(stacked);
    // 45 touches 30 s apart make 22.5 minutes, longer than any of the listeners below needs, but
    // none is in service.
    TouchEvery(30, 45);
    EXPECT_FALSE(IsOffered());
}

TEST_F(Listeners, TwentyMinutesOverSeveralVisitsLeadToAnOffer) {
    EnterReef(stacked);
    PutInService(bus().longTimeSkipLevelButtonListener);
    TouchEvery(100, 10);
    Idle(125);
    // Without the idle break, 1000 s and 700 s would add up to 1700 s, well past the 1200 s of
    // twenty minutes.
    TouchEvery(100, 7);
    EXPECT_FALSE(IsOffered()) << "two idle minutes start the count again";
    EXPECT_THAT(Saved("cache_skip_level_long_time"), HasSubstr(R"({"Normal":{"English":{"Item1":4,"Item2":)"));

    Launch();
    Enter();
    PutInService(bus().longTimeSkipLevelButtonListener);
    // The 700 s from before the launch still count: with these 400 s they make 1100 s, and the two
    // touches 60 s apart bring 1220 s.
    TouchEvery(100, 4);
    EXPECT_FALSE(IsOffered());
    TouchEvery(60, 2);
    ExpectOffer(SkipLevelEventType::LongTime);

    Do("play 1");
    EXPECT_THAT(Saved("cache_skip_level_long_time"), HasSubstr(R"("Item1":0)"));
}

TEST_F(Listeners, SixMinutesOfPonderingLeadToAnOffer) {
    EnterReef(stacked);
    PutInService(bus().noValidSkipLevelButtonListener);
    // Neither 450 s of touches 15 s apart nor 455 s of touches 65 s apart lead to an offer. Only
    // the pace of 30 s does.
    TouchEvery(15, 30);
    TouchEvery(65, 7);
    TouchEvery(30, 11);
    // A found word starts the count again, or 330 s before it and 330 s after it would be enough.
    // The twelfth touch after it completes 360 s.
    Take("VASE");
    TouchEvery(30, 11);
    EXPECT_FALSE(IsOffered());
    TouchEvery(30, 1);
    ExpectOffer(SkipLevelEventType::NoValid);
    EXPECT_FALSE(bus().noValidSkipLevelButtonListener.IsStart());
}

TEST_F(Listeners, AFrenzyOfTouchesDrawsForAnOffer) {
    constexpr std::string_view key = "cache_skip_level_many_error";
    auto launchWithChance = [&](int chance) {
        EnterReef(stacked,
                  [&] { FileManager::SetPrefString(key, fmt::format(R"({{"Normal":{{"English":{}}}}})", chance)); });
        PutInService(bus().manyErrorsSkipLevelButtonListener);
    };
    const LogCapture log;
    // With a chance of 0 the draw must fail: it leads to a pause instead of an offer, and the
    // saved chance rises to 0.5.
    launchWithChance(0);
    Idle(121);
    TouchEvery(0, 46);
    Do("wait 0.1");
    EXPECT_EQ(log.Count("Many Error Pause"), 1);
    EXPECT_THAT(Saved(key), HasSubstr("0.5"));
    TouchEvery(0, 46);
    Idle(61);
    EXPECT_EQ(log.Count("Many Error"), 2) << "touches do not count during the pause";
    EXPECT_FALSE(IsOffered());

    launchWithChance(1);
    // With a chance of 1 a draw must succeed, so the missing offer shows that a burst right after
    // the start draws nothing. Once 121 s have passed, the 46th touch does.
    TouchEvery(0, 46);
    Idle(121);
    TouchEvery(0, 45);
    EXPECT_FALSE(IsOffered());
    TouchEvery(0, 1);
    ExpectOffer(SkipLevelEventType::ManyErrors);
    EXPECT_THAT(Saved(key), HasSubstr("0.5"));
}

TEST_F(Listeners, TheSixteenthItemLeadsToAnOfferThatStopsTheOthers) {
    EnterReef(stacked);
    auto& listener = bus().manyPropsSkipLevelButtonListener;
    PutInService(listener);
    PutInService(bus().noValidSkipLevelButtonListener);
    // Raises the event directly, so these fifteen uses need no items in stock.
    for (int use = 0; use < 15; ++use) level().OnUseGameItem.Raise(GameItemType::Hint);
    bus().onGameStart.Invoke(GameMode::Normal, 20);
    EXPECT_TRUE(listener.IsStart());
    bus().onGameStart.Invoke(GameMode::Normal, 19);
    TapItem("Hint");
    Do("wait 1");
    EXPECT_FALSE(IsOffered()) << "an early level stops the listener";

    // The hint taken while the listener was stopped did not count, but the fifteen before it did,
    // so the next one is the sixteenth.
    listener.Start();
    TapItem("Hint");
    ExpectOffer(SkipLevelEventType::ManyProps);
    EXPECT_FALSE(bus().noValidSkipLevelButtonListener.IsStart());
}

}  // namespace
}  // namespace Quillmoor
