/*
 * Checks the text, grid, maths, colour, timing and platform helpers against worked values. The
 * plain tests set up what little they need; those that use nodes, frames or the Java bridge run on
 * the GameDataTest fixture. These drive time themselves, by running frames or advancing the clock,
 * so the expected times follow from the numbers in the test.
 */
#include "engine/input/Input.h"
#include "support/GameDataTest.h"
#include "util/AsyncOperationWithTimeout.h"
#include "util/ExtensionMethods.h"
#include "util/MathUtility.h"
#include "util/NotificationAndroid.h"
#include "util/PlatformUtility.h"
#include "util/SerializationDictionaryScriptBase.h"
#include "util/TestUtility.h"
#include "util/Timer.h"

namespace Quillmoor {
namespace {

using namespace ExtensionMethods;
using testing::ElementsAre;

TEST(WholeWords, AreMatchedLiterallyBetweenUnicodeBoundaries) {
    // Positions count UTF-16 units, not bytes: "se" is at 7 although ñ takes two bytes in UTF-8,
    // and the emoji takes two units, which puts "cat" at 3. An empty word is found nowhere.
    const std::tuple<const char*, const char*, std::optional<int>> cases[] = {
        {"the cat", "cat", 4},       {"category", "cat", {}},   {"Cat", "cat", {}},    {"señor, se", "se", 7},
        {"él y él", "l", {}},        {"LORD's day", "LORD", 0}, {"cat c.t", "c.t", 4}, {"a (b", "(b", 2},
        {R"(x a\Eb)", R"(a\Eb)", 2}, {"😀 cat", "cat", 3},       {"anything", "", {}},
    };
    for (const auto& [text, word, position] : cases) EXPECT_EQ(FindWord(text, word), position) << text;
    EXPECT_EQ(IndexOfWord("category", "cat"), 0);
    // The count limits the replacements from the left, and -1 lifts the limit. The replacement
    // goes in literally, so $0 stays, and is not searched again, or "a b" would keep matching its
    // own "a".
    EXPECT_EQ(ReplaceWord("été cats été été", "été", "<$0>", 2), "<$0> cats <$0> été");
    EXPECT_EQ(ReplaceWord("a a", "a", "a b", -1), "a b a b");
}

TEST(GridWalks, CountWhatTheyPassAndAlwaysEnd) {
    const std::vector<std::vector<int>> grid{{9, 1, 0, 1, 1}, {1, 0, 0, 0, 0}};
    const auto isNine = [](int value, Vector2Int) { return value == 9; };
    int passed = -1;
    EXPECT_TRUE(FindValueIndex(grid, {0, 4}, Direction::Left, isNine, passed));
    EXPECT_EQ(passed, 3);
    // The 9 is one cell to the left, but opposite directions give the walk no way to go, and it
    // must return false instead of running on.
    EXPECT_FALSE(FindValueIndex(grid, {0, 1}, Direction::Left | Direction::Right, isNine, passed));
    EXPECT_FALSE(FindValueIndex(grid, {2, 0}, Direction::Up, isNine, passed));
    EXPECT_EQ(passed, 0);

    EXPECT_TRUE(FindValueIndex(grid, {1, 3}, {0, 0}, 0, isNine, passed));
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(FindValueIndex(grid, {1, 4}, {1, 1}, 1, isNine, passed));
    EXPECT_EQ(passed, 1);
}

TEST(MathUtility, SolvesCurvesAndMotion) {
    using namespace MathUtility;
    // The point lies off the middle of the segment, to the right of its direction, by the factor
    // times half the length: here from {0, 2} by 1 * 2 to {2, 2}.
    EXPECT_EQ(GetBezierPoint(Vec2{0, 0}, Vec2{0, 4}, 1), (Vec2{2, 2}));
    EXPECT_EQ(GetBezierPoint(Vec3{0, 0, 0}, Vec3{4, 0, 2}, 0.5f), Vec3(2, -1, 1.5f));
    EXPECT_EQ(BezierCurve2(Vec2{0, 0}, Vec2{4, 0}, Vec2{4, 4}, 0.5f), (Vec2{3, 1}));
    EXPECT_EQ(QuadraticEquation(1, 0, -4), (Vec2{2, -2}));
    // With a = 0 the equation is linear, 2x - 6 = 0, and its one root fills both places. Without a
    // real solution the result is empty.
    EXPECT_EQ(QuadraticEquation(0, 2, -6), (Vec2{3, 3}));
    EXPECT_FALSE(QuadraticEquation(1, 0, 4));
    EXPECT_FALSE(QuadraticEquation(0, 0, 4));

    const Vec2 from{0, 100}, gravity{0, -10};
    // The last argument picks the axis, here y. From height 100, 100 + 5 * 5 - 10 * 25 / 2 = 0, so
    // a fall of 5 needs the speed 5. Solved for time, the same curve crosses 0 at -4 and at 5.
    EXPECT_EQ(AcceMoveInitSpeed(from, {}, gravity, 5, 1), 5);
    EXPECT_EQ(AcceMoveDuration(from, {}, Vec2{0, 5}, gravity, 1), (Vec2{-4, 5}));
    EXPECT_FALSE(AcceMoveInitSpeed(from, {}, gravity, 0, 1));
    EXPECT_THROW(AcceMoveInitSpeed(from, {}, gravity, 1, 3), std::out_of_range);
}

TEST(SerializationColor, ReadsWhatItCanAndLeavesTheRestWhite) {
    const LogCapture log;
    // Digits are read in pairs, and a channel without a readable pair stays FF: "123" sets red to
    // 12 and leaves the rest, "1G0000" loses only its red. A fifth pair is ignored.
    for (const auto& [text, printed] : {std::pair("00ff00", "00FF00"),
                                        {"00FF0080AA", "00FF0080"},
                                        {"", "FFFFFF"},
                                        {"123", "12FFFF"},
                                        {"1G0000", "FF0000"}}) {
        EXPECT_EQ(SerializationColor(text).ToString(), printed);
    }
    EXPECT_THAT(log.Problems(), ElementsAre("Format doesn't match."));
}

TEST(CanvasSize, Is1080WideOnTallScreensAnd1920HighOnOthers) {
    // The first screen is scaled by 1080 / 720 = 1.5, which makes 1600 into 2400; the second by
    // 1920 / 2048, which makes 1536 into 1440.
    for (const auto& [screen, canvas] : {std::pair(Vec2{720, 1600}, Vec2{1080, 2400}), {{1536, 2048}, {1440, 1920}}}) {
        const Engine engine(screen);
        EXPECT_LT(Distance(PlatformUtility::CanvasSize(), canvas), 0.01f);
        // The test listener resets the launch state only after a whole test, and this one starts
        // two engines.
        ResetLaunchState();
    }
}

using Helpers = GameDataTest;

TEST_F(Helpers, MovingThePivotLeavesTheRectangleInPlace) {
    Node& node = Scene::Root().AddChild("Stretched");
    node.anchorMin = {0, 0.25f};
    node.anchorMax = {1, 0.25f};
    const Rect before = node.WorldBounds();
    SetPivotSmart(node, Alignment::Left | Alignment::Top);
    EXPECT_EQ(node.pivot, (Vec2{0, 1}));
    EXPECT_EQ(node.WorldBounds(), before);

    SetAnchorPosValue(node, 7, 1);
    EXPECT_EQ(node.anchoredPosition.y, 7);
    EXPECT_THROW(SetLocalScaleValue(node, 7, 3), std::out_of_range);
}

TEST_F(Helpers, APausedTimerResumesAndAStoppedOneStartsOver) {
    Timer timer(false, 1);
    const auto runForASecond = [&](void (Timer::*end)()) {
        timer.Start();
        RunFrames(60);
        (timer.*end)();
        RunFrames(30);
        return timer.Elapsed();
    };
    // The timer is made with 1 second already elapsed, so a second of running gives 2 and the
    // resumed run 3. After a stop the next start counts from 0, not from 1. The 30 frames after
    // each end add nothing.
    EXPECT_NEAR(runForASecond(&Timer::Pause), 2, 1e-4);
    EXPECT_NEAR(runForASecond(&Timer::Stop), 3, 1e-4);
    EXPECT_NEAR(runForASecond(&Timer::Stop), 1, 1e-4);

    Timer real(true);
    real.Restart();
    clock.Advance(9);
    EXPECT_NEAR(real.Elapsed(), 9, 1e-4);
}

Routine Download(double answerTime, std::vector<std::string>* outcomes) {
    // The lambda may refer to answerTime, because a coroutine keeps its by-value parameters in its
    // frame while it is suspended.
    const AsyncOperationWithTimeout download([&] { return GameTime::Now() > answerTime; }, 4);
    co_await download.Finished();
    outcomes->push_back(fmt::format("{} at {:.1f}", download.IsDone(), GameTime::Now()));
}

TEST_F(Helpers, AWaitEndsWithItsOperationOrAtItsLimit) {
    std::vector<std::string> outcomes;
    auto& owner = Add<Component>();
    // Each wait begins after a delay of 1 second and has a limit of 4. The first is answered at 2,
    // the second gives up at 1 + 4 = 5, and the third is stopped during its delay, so it records
    // nothing.
    StartWaitAndDo(owner, 1, Download(2, &outcomes));
    StartWaitAndDo(owner, 1, Download(9, &outcomes));
    StartWaitAndDo(owner, 1, Download(0, &outcomes)).Stop();
    RunFrames(600);
    EXPECT_THAT(outcomes, ElementsAre("true at 2.0", "false at 5.0"));
}

TEST_F(Helpers, StopwatchesComplainOfMisuse) {
    const LogCapture log;
    TestUtility::EnableLog() = true;
    TestUtility::StartWatch(100);
    clock.Advance(1.5);
    // A second start under the same id logs that the id already exists and leaves the watch
    // running, so the time below is 1.5 and not 0.
    TestUtility::StartWatch(100);
    TestUtility::StopWatch(100, "Wait Time: {0}");
    TestUtility::StopWatch(100, "");
    EXPECT_TRUE(log.Has("Wait Time: 1.5"));
    EXPECT_THAT(log.Problems(), ElementsAre("id 100 已存在", "id 100 不存在"));
}

TEST_F(Helpers, ATemplatesListsBecomeADictionaryOnWaking) {
    Node& node = Scene::Root().AddChild("Table");
    // The node sleeps while the lists are filled, since waking is what pairs them up by position.
    node.SetActive(false);
    auto& table = node.Add<SerializationDictionaryScriptBase<char, int>>();
    table.keys = {'b', 'a'};
    table.values = {2, 1};
    node.SetActive(true);
    EXPECT_EQ(table.dictionary, (std::map<char, int>{{'a', 1}, {'b', 2}}));
}

using Platform = GameDataTest;

TEST_F(Platform, AnswersThroughTheBridge) {
    EXPECT_EQ(PlatformUtility::CountryCode(), "TH");
    EXPECT_TRUE(PlatformUtility::IsAppInstall("com.example.other"));
    EXPECT_FALSE(PlatformUtility::IsAppInstall("com.example.absent"));
    EXPECT_THAT(PlatformUtility::GetStoreUrl("a.b&x=1#y"), testing::EndsWith("/store/apps/details?id=a.b%26x%3D1%23y"));

    PlatformUtility::ShowMessage("Hello");
    desktop.Drain();
    desktop.Poll();
    EXPECT_THAT(toasts, ElementsAre("Hello"));
}

TEST_F(Platform, TheBannerHeightIsAskedForUntilItIsKnown) {
    int height = 0;
    const auto adManager = std::make_shared<JavaProxy>("com.utility.ad.AdManager");
    adManager->Define("getSuggestBannerAdHeight", [&] { return height; });
    desktop.bridge().Register(adManager->TypeName(), adManager);
    // A height of 0 is not kept, so the next call asks again. Once 150 has been answered it stays,
    // and the later 90 is ignored.
    for (const auto& [suggested, answered] : {std::pair(0, 0), {150, 150}, {90, 150}}) {
        height = suggested;
        EXPECT_EQ(PlatformUtility::BannerHeight(), answered);
    }
}

TEST_F(Platform, ADeviceThatKnowsNothingGivesNeutralAnswers) {
    const auto activity = std::make_shared<JavaProxy>("android.app.Activity");
    activity->Define("getSystemService", [] { return nullptr; });
    desktop.bridge().SetActivity(activity);
    const LogCapture log;
    EXPECT_EQ(PlatformUtility::CountryCode(), "UNKNOWN");
    EXPECT_EQ(PlatformUtility::VersionCode(), 0);
    NotificationAndroid::Cancel("tag", 1);
    EXPECT_TRUE(log.Has("notifyManager not get"));
}

TEST_F(Platform, AClickIsTheFrameInWhichTheFingerLifts) {
    Input::Current().PressAt({10, 20});
    Input::Current().ReleaseAt({10, 20});
    // Press and release both arrive before the first frame, yet they are reported one frame apart:
    // touching first, then the click, then neither.
    for (const auto& expected : {std::pair(true, false), {false, true}, {false, false}}) {
        RunFrames(1);
        EXPECT_EQ(std::pair(PlatformUtility::IsTouching(), PlatformUtility::IsClick()), expected);
    }
}

}  // namespace
}  // namespace Quillmoor
