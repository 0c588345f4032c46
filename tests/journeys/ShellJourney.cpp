/*
 * Covers what lies around the levels: stacked overlays, dialogs, the input lock, flying coins, the
 * object pool and animated groups. Each test starts from a fresh launch on the home screen with
 * 100 coins. Where no screen offers the case, a test builds its own canvas or group under the
 * scene root. Several tests interrupt an animation halfway, because the final state must be right
 * even then.
 */
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "save/DataManager.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"
#include "support/LogCapture.h"
#include "ui/GameCanvas.h"
#include "ui/effects/CoinSpawner.h"
#include "ui/follow/FollowScale.h"
#include "ui/popup/CanvasPopBox.h"
#include "ui/popup/PopBoxContent.h"
#include "ui/widgets/GroupItem.h"

namespace Quillmoor {
namespace {

struct Shell : Journey {
    Shell() {
        LaunchAsVeteran(3, [] { DataManager::SaveGold(100); });
    }

    static GameCanvas& AddOverlay() { return MakeOverlay(Scene::Root().AddChild("Overlay"), style::order::overlay); }
    // Counts dialogs that still exist in the scene, including one that is just being replaced.
    static std::size_t Frames() { return Scene::Root().GetAllInChildren<PopBoxContent>().size(); }
};

TEST_F(Shell, OverlaysStackAndTheBaseScreenReturnsWithTheLastPop) {
    GameCanvas& lower = AddOverlay();
    GameCanvas& upper = AddOverlay();
    // Sets one flag on each canvas: the lower one gets the dark background, and only the upper one
    // may be closed by the back key.
    lower.EnableBlackBackground = upper.EnableQuit = true;
    lower.BlackBackgroundAlpha = 0.5f;
    int escapes = 0;
    lower.OnEscape.Subscribe(lower, [&] { ++escapes; });

    ControlCanvas::Instance->ShowCanvas(lower);
    ControlCanvas::Instance->ShowCanvas(upper);
    Do("wait 0.5");
    EXPECT_EQ(lower.group->alpha, 0);
    EXPECT_FALSE(Sees("BlackBackground"));

    // The first back closes the upper overlay. The second reaches the lower one, which raises
    // OnEscape and stays open.
    Do("back; wait 0.5; tap 540 1500; back");
    EXPECT_EQ(lower.group->alpha, 1);
    EXPECT_TRUE(Sees("BlackBackground"));
    EXPECT_EQ(escapes, 1) << "the back key is this overlay's own business, and a tap outside is nobody's";
    EXPECT_EQ(State()["screen"], "ControlCanvas");

    ControlCanvas::Instance->HideCanvas();
    Do("wait 0.5");
    EXPECT_EQ(State()["screen"], "Main");
    EXPECT_FALSE(Scene::Root().Find("BlackBackground"));
}

TEST_F(Shell, ADialogHandsOverToTheNextAndEveryWayOutClosesOnlyTheTopOne) {
    Tap("ButtonSetting");
    Do("tap Language");
    EXPECT_EQ(State()["dialog"], "Language");
    // The old dialog is still on its way out while the new one is already the current one. After
    // 0.3 s only the new one is left.
    EXPECT_EQ(Frames(), 2u);
    Do("wait 0.3");
    EXPECT_EQ(Frames(), 1u);

    for (const char* wayOut : {"back", "tap ButtonClose", "tap 20 1000"}) {
        // Settings comes up over the language dialog, which is hidden meanwhile and must return
        // each time.
        CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::Settings);
        Do("wait 1");
        EXPECT_FALSE(Sees("ENGLISH"));
        Do(wayOut);
        Do("wait 0.5");
        EXPECT_EQ(State()["dialog"], "Language") << wayOut;
        EXPECT_TRUE(Sees("ENGLISH"));
    }
    Do("back; wait 0.5");
    EXPECT_EQ(State()["screen"], "Main");
    EXPECT_EQ(Frames(), 0u);
}

TEST_F(Shell, TheFirstWhoSwitchesInputBackOnWins) {
    ControlInput::DisableInput(1);
    Do("wait 0.5; back; tap ButtonSetting");
    EXPECT_EQ(State()["dialog"], nullptr);
    // Asks for 2 s when half of the first second is over. The tap half a second later works, so
    // the first timer has ended both locks.
    ControlInput::DisableInput(2);
    Do("wait 0.5; tap ButtonSetting");
    EXPECT_EQ(State()["dialog"], "Settings");
}

TEST_F(Shell, FlyingCoinsAreCreditedExactlyOnceHoweverTheFlightEnds) {
    const auto fly = [&] {
        // The whole amount is saved as the flight starts, and the shown balance catches up as
        // coins land. The four flights of 12 bring 112, 124, 136 and 148, so a lost or doubled
        // credit would show in the next sum.
        CoinSpawner& spawner = CoinSpawner::At({0, -500}).SetGold(12);
        spawner.Play();
        Do("wait 0.35");
        return Ref<CoinSpawner>(spawner);
    };
    fly();
    EXPECT_EQ(State()["coins"], 100);
    EXPECT_EQ(State()["coinsFlying"], 12);
    EXPECT_EQ(DataManager::LoadGold(), 112) << "saved before any coin lands";
    Do("wait 0.6");
    EXPECT_EQ(State()["coins"], 102) << "coin by coin";
    EXPECT_EQ(Do("wait 3; state")["coins"], 112);
    EXPECT_EQ(DataManager::LoadGold(), 112);

    fly();
    // Pausing credits the rest of the flight at once, and resuming must not add it again.
    EXPECT_EQ(Do("pause; state")["coins"], 124);
    EXPECT_EQ(Do("resume; wait 3; state")["coins"], 124);

    fly()->node().Destroy();
    EXPECT_EQ(Do("wait 3; state")["coins"], 136);

    fly();
    // Drops the flight altogether, so the balance can come only from the save.
    Launch();
    EXPECT_EQ(State()["coins"], 148);
}

TEST_F(Shell, ThePoolHandsNothingOutTwiceAndNothingDead) {
    auto& pool = GameObjectPoolManager::Instance();
    std::vector<Ref<GoldCoin>> coins;
    for (int i = 0; i < 7; ++i) coins.push_back(pool.GetRecycleableObject<GoldCoin>(GoldCoin::prefab));
    const LogCapture log;
    pool.RecycleObject(coins[0].get());
    // Returns the first coin a second time, which is logged and ignored. Coins 0 to 4 then wait in
    // the pool, and 5 and 6 are destroyed.
    for (const auto& coin : coins) pool.RecycleObject(coin.get());
    coins[1]->node().Destroy();
    Do("wait 0.1");

    EXPECT_EQ(log.Count("回收对象已存在"), 1);
    EXPECT_FALSE(coins[5] || coins[6]) << "only five may wait";
    EXPECT_EQ(pool.GetRecycleableObject<GoldCoin>(GoldCoin::prefab), coins[0].get());
    // The pool gives back the oldest first. Coin 1 was destroyed while it waited, so it is passed
    // over.
    EXPECT_EQ(pool.GetRecycleableObject<GoldCoin>(GoldCoin::prefab), coins[2].get());
}

TEST_F(Shell, AShowThatIsCutShortReportsNothingAndAPopSettlesAtFullSize) {
    auto& group = Scene::Root().AddChild("Group").Add<GroupItem>();
    group.isPop = group.isDefaultHide = true;
    group.Init();
    std::string reports;
    group.onShowComplete.Subscribe(group, [&] { reports += "shown "; });
    group.onHideComplete.Subscribe(group, [&] { reports += "hidden "; });
    group.Show();
    Do("wait 0.3");
    // The pop has grown past full size and not yet come back, so Show is still unfinished when
    // Hide cuts it off. Otherwise the reports would begin with shown.
    EXPECT_FLOAT_EQ(group.node().scale.x, 1.1f);
    group.Hide();
    Do("wait 1");
    EXPECT_EQ(reports, "hidden ");

    auto& follower = group.node().Add<UIScaleTwo>();
    follower.Display();
    // Waits for the peak first, because a scale of 1 at the end would also be found if no pop had
    // run.
    EXPECT_TRUE(driver().WaitUntil([&] { return group.node().scale.x > 1.18f; }, 1));
    Do("wait 1");
    EXPECT_EQ(group.node().scale.x, 1);
}

}  // namespace
}  // namespace Quillmoor
