/*
 * Pins down when things happen in the engine: when components wake, start, step and die, when
 * routines, delayed calls, tweens and jobs run, and what stops them. Tests step the engine by hand
 * at 60 frames a second, so times turn into exact frame counts, such as 12 frames for 0.2 seconds.
 * Components and routines write to shared strings, lists or counters, and the order found there is
 * the result. Those that are static or global outlive a test and must be emptied before use. The
 * last tests cover how sprites are loaded from disk and decoded.
 */
#include "base/Disk.h"
#include "base/Event.h"
#include "engine/EngineTest.h"
#include "engine/assets/Resources.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Prefab.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Quillmoor {
namespace {

using SceneTest = EngineTest;

/// Writes down what happens to it.
struct Diarist : Component {
    static inline std::string diary;
    // A note that begins with this word would show that Awake ran before the template had set the
    // component up.
    std::string word = "unset";

    void Note(std::string_view what) const { diary += word + "." + std::string(what) + " "; }
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update() override { Note("step"); }
    void OnDestroy() override { Note("destroy"); }
    void OnMessage(std::string_view name) override { Note(name); }

    static std::string Take() { return std::exchange(diary, ""); }
};

// Counts once at the start and then after every interval, until it is stopped from outside. The
// counter is held by reference and must outlive the routine.
Routine Count(int& counter, float interval) {
    while (true) {
        ++counter;
        co_await Seconds(interval);
    }
}

TEST_F(SceneTest, AComponentWakesAfterItsTemplateAndDiesAtTheEndOfTheFrame) {
    const Prefab prefab("Pair", [](Node& root) {
        root.Add<Diarist>().word = "a";
        Node& child = root.AddChild("Child");
        child.Add<Diarist>().word = "b";
        child.SetActive(false);
    });
    // Drops whatever was noted before the instance exists, so that the diary starts with its
    // waking.
    Diarist::Take();
    const Ref<Node> pair = prefab.Instantiate(Scene::Root());
    Frames(1);
    pair->BroadcastMessage("ping");
    // The inactive child neither wakes nor hears the broadcast, so b is absent.
    EXPECT_EQ(Diarist::Take(), "a.awake a.start a.step a.ping ");

    pair->Find("Child")->SetActive(true);
    pair->Destroy();
    // Destroy only marks the pair. Both components still get one step in the next frame, and the
    // references turn empty at its end.
    EXPECT_TRUE(pair);
    Frames(2);
    EXPECT_EQ(Diarist::Take(), "b.awake b.start a.step b.step a.destroy b.destroy ");
    EXPECT_FALSE(pair);
}

TEST_F(SceneTest, AHeldSceneSleepsUntilItReplacesAllButTheSurvivors) {
    const Ref<Node> old = Add("Old"), survivor = Add("Survivor");
    survivor->SurviveSceneChange();
    Diarist::Take();
    const auto load = Scene::LoadInBackground([](Node& scene) { scene.AddChild("New").Add<Diarist>().word = "new"; });
    load->allowSceneActivation = false;
    Frames(5);
    // While it is held, the load stays at this value however many frames pass. The old scene lives
    // on and nothing in the new one wakes.
    EXPECT_EQ(load->progress, SceneLoad::loaded);
    EXPECT_TRUE(old);
    EXPECT_EQ(Diarist::Take(), "");

    load->allowSceneActivation = true;
    Frames(1);
    // Once released, the swap, the waking, the start and the first step all fit into one frame.
    EXPECT_EQ(Diarist::Take(), "new.awake new.start new.step ");
    EXPECT_FALSE(old);
    EXPECT_TRUE(survivor);
}

TEST_F(SceneTest, ANewParentKeepsANodeWhereItIsOnTheScreen) {
    Node& corner = Add("Corner");
    corner.anchorMin = corner.anchorMax = {1, 1};
    corner.SetScale(2);
    Node& moved = Add("Moved");
    moved.anchoredPosition = {10, 20};
    const Rect before = moved.WorldBounds();

    moved.SetParent(corner);
    // With the origin in the middle, the upper right corner of a 1080 by 1920 screen lies at (540,
    // 960). The corner doubles whatever is under it, so the moved node's own scale has to become a
    // half for its bounds to stay the same.
    EXPECT_THAT(corner.WorldPosition(), IsNear(Vec2{540, 960}));
    EXPECT_THAT(moved.WorldBounds().min, IsNear(before.min));
    EXPECT_THAT(moved.WorldBounds().max, IsNear(before.max));
}

TEST_F(SceneTest, RoutinesKeepGameTimeAndEndWithTheirNodesActivity) {
    auto& owner = Add("Owner").Add<Component>();
    int count = 0;
    const auto nested = [](int& counter) -> Routine { co_await Count(counter, 0.2f); };
    const RunningRoutine running = owner.Run(nested(count));
    // The first count comes at once and the second is due after 0.2 seconds. Eleven frames are
    // about 0.183 seconds, so it takes the twelfth. The wait is inside a routine that another one
    // awaits, which must add no frame.
    Frames(11);
    EXPECT_EQ(count, 1);
    Frames(1);
    EXPECT_EQ(count, 2);

    engine.SetPaused(Engine::PauseReason::InBackground, true);
    Frames(60);
    engine.SetPaused(Engine::PauseReason::InBackground, false);
    EXPECT_EQ(count, 2);

    // Switching the node off ends its routines for good; switching it on again does not resume
    // them.
    owner.node().SetActive(false);
    owner.node().SetActive(true);
    Frames(60);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(running.IsRunning());
}

/// What the routines below have reached, each with its frame.
std::vector<std::string> reached;

void Reach(std::string_view what) {
    reached.push_back(std::to_string(GameTime::Frame()) + " " + std::string(what));
}

Routine TwoEndsOfFrame() {
    co_await EndOfFrame();
    Reach("end");
    co_await EndOfFrame();
    Reach("next end");
}

Routine OpenThenStartAnother(const bool* gate, Component* self) {
    // The lambda refers to the parameter, which lives in the coroutine's own frame and so lasts
    // through the wait. The gate is passed as a pointer because its value changes after the
    // routine has started.
    co_await Until([&gate] { return *gate; });
    Reach("open");
    co_await EndOfFrame();
    // Started at a frame's end, its wait for the end of a frame lasts until the next one.
    self->Run(TwoEndsOfFrame());
    co_await NextFrame();
    Reach("after");
}

TEST_F(SceneTest, EachWaitOfARoutineEndsInTheFrameThatItShould) {
    auto& owner = Add("Owner").Add<Component>();
    bool open = false;
    reached.clear();
    owner.Run(OpenThenStartAnother(&open, &owner));
    Frames(3);
    open = true;
    Frames(4);
    // The gate opens after three frames, so the fourth sees it. The second routine starts at the
    // end of frame 4 and misses that end, so its first wait lasts until the end of frame 5. The
    // wait for the next frame is over earlier in frame 5, which puts "after" before "end".
    EXPECT_THAT(reached, testing::ElementsAre("4 open", "5 after", "5 end", "6 next end"));
}

TEST_F(SceneTest, DelayedCallsAreCancelledByName) {
    auto& owner = Add("Owner").Add<Component>();
    std::string calls;
    owner.Invoke("first", 0.1f, [&] {
        calls += "first ";
        owner.CancelInvoke("second");
    });
    // Due at the same moment as the first call, which was added earlier, runs earlier and cancels
    // this one by name.
    owner.Invoke("second", 0.1f, [&] { calls += "second "; });
    owner.Invoke("third", 0.2f, [&] { calls += "third "; });
    Frames(12);
    EXPECT_EQ(calls, "first third ");
}

TEST_F(SceneTest, AnOwnerMayDestroyItselfFromAnythingThatItOwns) {
    Event<> event;
    using Action = std::function<void()>;
    // The action is a parameter and not a capture, because a coroutine keeps copies of its value
    // parameters, while captures live in the lambda object.
    const auto routine = [](Action action) -> Routine {
        while (true) {
            co_await NextFrame();
            action();
        }
    };
    const std::function<void(Component&, Action)> ways[] = {
        [](Component& owner, Action end) {
            // A loop of 0.02 seconds is slightly longer than a frame, so it ends in the second
            // one.
            MoveTo(owner.node(), {9, 9}, 0.02f).SetLoops(Tween::forever).OnLoop(owner, end);
        },
        [&](Component& owner, Action end) { owner.Run(routine(end)); },
        [&](Component& owner, Action end) { event.Subscribe(owner, end); },
        [](Component& owner, Action end) {
            Jobs::Run(
                owner, {}, [] { return 1; }, [end](int) { end(); });
        },
    };
    for (const auto& way : ways) {
        const Ref<Component> owner = Add("Doomed").Add<Component>();
        int calls = 0, lateCalls = 0;
        // The callback destroys its owner while the owner's own tween, routine, event or job is
        // calling it. It holds a plain pointer, so a second call after the owner is gone would be
        // an error, and the count must stay at one. The delayed call, due after 12 of the 20
        // frames, must not come either.
        way(*owner, [&calls, self = owner.get()] {
            self->node().Destroy();
            self->StopAllRoutines();
            KillTweens(self->node());
            ++calls;
        });
        owner->Invoke("late", 0.2f, [&] { ++lateCalls; });
        for (int frame = 0; frame < 20; ++frame) {
            event.Raise();
            Frames(1);
        }
        EXPECT_FALSE(owner);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(lateCalls, 0);
    }
}

TEST_F(SceneTest, OnlyAJobThatIsStillWantedLands) {
    Tracked owner;
    auto gone = std::make_unique<Tracked>();
    CancellationToken token;
    std::vector<int> landed;
    const auto land = [&](int result) { landed.push_back(result); };
    const LogCapture log;

    Jobs::Run(
        owner, token, [] { return 1; }, land);
    // Draining lands nothing by itself, or 1 would be in the list. The renewal below therefore
    // still comes in time to cancel that job.
    Jobs::Current().Drain();
    Jobs::Run(
        owner, token.Renew(), [] { return 2; }, land);
    Jobs::Run(
        *gone, {}, [] { return 3; }, land);
    Jobs::Run(
        owner, {}, []() -> int { throw std::runtime_error("no luck"); }, land);
    gone.reset();
    Frames(1);
    EXPECT_THAT(landed, testing::ElementsAre(2));
    EXPECT_TRUE(log.Has("no luck"));
}

TEST_F(SceneTest, ASequenceKeepsItsLengthAndDiesWithItsFirstStep) {
    Node& node = Add("Popper");
    int completions = 0;
    const auto pop = [&] {
        const Tween grow = ScaleTo(node, 2, 0.3f);
        grow.Then(ScaleTo(node, 1, 0.1f)).OnComplete(node, [&] { ++completions; });
        // Returns the first tween, not the sequence, so that the test can kill that one and see
        // the second go with it.
        return grow;
    };
    pop();
    // Growing to 2 takes 0.3 seconds, or 18 frames, and shrinking back another 6.
    Frames(18);
    EXPECT_FLOAT_EQ(node.scale.x, 2);
    Frames(6);
    EXPECT_EQ(node.scale.x, 1);
    EXPECT_EQ(completions, 1);

    const Tween cut = pop();
    Frames(9);
    cut.Kill();
    Frames(60);
    // Killed after 9 of 18 frames, the scale stays halfway between 1 and 2. Neither the shrinking
    // nor its completion follows.
    EXPECT_NEAR(node.scale.x, 1.5f, 1e-3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneTest, LoopsTurnsAndSmoothingArriveExactly) {
    Node& node = Add("Mover");
    node.rotation = 350;
    MoveXTo(node, 60, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, Loop::Yoyo);
    RotateTo(node, 10, 1);
    Frames(30);
    // The turn from 350 to 10 goes the short way, through 360, and is there at half time. The
    // remainder treats 360 and 0 as equal.
    EXPECT_NEAR(std::remainder(node.rotation, 360.0f), 0, 0.01f);
    Frames(45);
    // After 75 frames, 1.25 seconds have passed: 0.5 of delay, 0.5 on the way out and half of the
    // way back from 60, which leaves 30.
    EXPECT_NEAR(node.anchoredPosition.x, 30, 0.01f);
    Frames(30);
    EXPECT_EQ(node.anchoredPosition.x, 0);

    float value = 0, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) ASSERT_LE(value = SmoothDamp(value, 500, velocity, 0.1f), 500);
    EXPECT_EQ(value, 500);
}

TEST_F(SceneTest, AnAnimatorFollowsItsFlagsAndItsClipsEnds) {
    auto& animator = Add("Jumper").Add<Animator>();
    float pose = -1;
    animator.clips = {{"Idle", {}}, {"Jump", {.length = 0.5f, .pose = [&](float t) { pose = t; }}}, {"Rest", {}}};
    // The first transition waits for its flag. The second names none and is taken when the jump
    // has ended.
    animator.transitions = {{"Idle", "Jump", "Go"}, {"Jump", "Rest"}};
    animator.Play("Idle");
    Frames(5);
    EXPECT_EQ(pose, -1);
    animator.SetBool("Go", true);
    Frames(40);
    // The clip's 30 frames do not have to hit its end by luck: the last pose is given exactly 1.
    EXPECT_EQ(pose, 1);
    EXPECT_EQ(animator.CurrentClip(), "Rest");
}

TEST(Resources, ABadResourceGivesNothingAndOneLine) {
    const TempFolder folder;
    Disk::Write(folder / "Art/good.png", EncodePng(Bitmap(3, 2, {1, 2, 3, 255})));
    Disk::Write(folder / "Art/good.box", "1 0 1 0 0 0 0 1");
    Disk::Write(folder / "Art/bad.png", "no picture");
    const Engine engine({100, 100}, folder.path());
    const LogCapture log;

    const auto sprites = Resources::LoadSprites("Art");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0], Resources::LoadSprite("Art\\good"));
    EXPECT_EQ(sprites[0]->BodySize(), (Vec2{3, 1}));
    EXPECT_EQ(sprites[0]->Level(1).bitmap.At(1, 0), (Pixel{1, 2, 3, 255}));
    EXPECT_FALSE(Resources::LoadSprite("Art/bad"));
    EXPECT_FALSE(Resources::LoadBytes("Art/missing"));
    // The bad picture is met twice, in the folder load and by name, and the missing file once, but
    // the log gets just one line for each of the two.
    EXPECT_EQ(log.Problems().size(), 2u);
}

TEST(Resources, ASmallSpriteThatGrowsIsDecodedOnceAndALargeOneIsNotKeptWhole) {
    // A pop-in asks for the smallest level first and the full size last.
    const std::pair<int, int> cases[] = {{64, 1}, {1024, Sprite::levelCount - 1}};
    for (const auto& [side, decodes] : cases) {
        int made = 0;
        const Sprite sprite("art", {float(side), float(side)}, [&made, side] {
            ++made;
            return Bitmap(side, side, {9, 8, 7, 255});
        });
        // Runs from the smallest level to level 1, releasing each before the next. The small
        // sprite decodes once for all of them, while the large one decodes again for every level.
        for (int level = Sprite::levelCount - 1; level >= 1; --level) {
            EXPECT_EQ(sprite.Level(level).bitmap.width, side >> level);
            EXPECT_EQ(sprite.Level(level).bitmap.At(1, 1), (Pixel{9, 8, 7, 255}));
            sprite.Release(level);
        }
        EXPECT_EQ(made, decodes) << side;
    }
}

}  // namespace
}  // namespace Quillmoor
