/*
 * Plays through the guides that teach a new player, and checks when each one appears, what it
 * allows meanwhile and that it leaves the game as it was. A test launches the game, subscribes
 * with Watch, waits for a guide with Await and then follows or disturbs it. The guides that end
 * are collected in the fixture, so their order can be compared across several launches.
 * ExpectNoGuide closes most of the stories by checking that input and board are back to normal.
 */
#include "base/Unicode.h"
#include "config/GameConfig.h"
#include "journeys/LevelJourney.h"
#include "play/panel/CanvasGameText.h"
#include "play/tutorial/CanvasGuide.h"
#include "play/tutorial/CanvasGuideContent.h"
#include "play/tutorial/GuideHand.h"
#include "playtest/Sight.h"
#include "save/DataManager.h"
#include "services/LocalizationManager.h"
#include "shell/ControlInput.h"
#include "strategy/GuideStrategy.h"
#include "ui/GameCanvas.h"

namespace Quillmoor {
namespace {

using enum GuideType;
using testing::ElementsAre;
using testing::IsEmpty;

struct Tutorial : LevelJourney {
    /// The guides that have ended, over all launches.
    std::vector<GuideType> ended;

    static CanvasGuide& guide() { return *CanvasGuide::Instance; }
    static Rect BoundsOf(std::string_view name) { return playtest::FindVisible(name).value().bounds; }

    /// Records each guide's end, and checks its looks once it has faded in.
    void Watch() {
        // The subscription belongs to the guide of the running game, so it is made anew after each
        // launch; the list that it fills outlives them.
        guide().OnQuitGuide.Subscribe(guide(), [this](GuideType type) { ended.push_back(type); });
        guide().gameCanvas->OnShowComplete.Subscribe(guide(), [this] {
            ExpectTidyScreen();
            const Vec2 size = guide().node().Find("GuideMessageBox")->Size();
            // A box that reached past the edge would show less than its own size; one unit is
            // allowed for rounding.
            EXPECT_LT(Distance(BoundsOf("GuideMessageBox").Size(), size), 1) << "the box leaves the screen";
        });
    }

    void LaunchAndWatch() {
        Launch();
        Watch();
    }

    void Await(GuideType type) {
        // The guide must also accept input, or the tap or swipe that follows would come too early
        // and be lost.
        ASSERT_TRUE(driver().WaitUntil([type] {
            return guide().PeekCurrentGuide() == type && guide().gameCanvas->group->interactable;
        })) << ToString(type);
    }

    /// Quits the game under a guide, and finds the same guide in the same level again.
    void RestartDuring(GuideType type) {
        // Waiting first makes sure that the game ends while the guide is up, not before it has
        // started.
        Await(type);
        LaunchAndWatch();
        Tap("ButtonStart");
        Await(type);
    }

    void ExpectNoGuide() {
        Settle();
        // Checks each thing that a guide takes hold of: the saved guide, touch and back key, the
        // level's guide mode, and the nodes lifted into the guide.
        EXPECT_EQ(guide().PeekCurrentGuide(), None);
        EXPECT_EQ(DataManager::LoadGuideInfo(GameMode::Normal), None);
        EXPECT_TRUE(ControlInput::InputEnable() && ControlInput::EscapeEnable());
        EXPECT_FALSE(level().isGuideMode);
        EXPECT_THAT(guide().rectGame->Children(), IsEmpty());
    }
};

TEST_F(Tutorial, ANewPlayerMeetsEachGuideOnce) {
    LaunchAndWatch();
    Do("play 12");
    // RemoveWord stands twice because two lessons share that type, first PIG and then COW.
    EXPECT_THAT(ended, ElementsAre(RemoveWord, RemoveWord, LevelClues, GameItemShuffle, WordDefinition, GameItemHint,
                                   GameItemMagnifier, RemoveWordReverse));
}

TEST_F(Tutorial, EachGuideComesBackAfterARestartUntilItHasBeenFollowed) {
    LaunchAndWatch();
    RestartDuring(RemoveWord);
    Do("swipe PIG; wait 1");
    // Progress between the two lessons is kept: after PIG, the restart brings back COW and not the
    // first lesson.
    RestartDuring(RemoveWord);
    EXPECT_TRUE(Sees("Now swipe the word COW"));
    EXPECT_FALSE(guide().HasOtherGuide());

    const auto winAndGoOn = [&](int levels) {
        Do(fmt::format("play {}", levels));
        // A win may offer a reward to collect or only the way on, so whichever button is visible
        // is tapped.
        Tap(Sees("ButtonCollect") ? "ButtonCollect" : "ButtonNext");
    };
    winAndGoOn(1);
    RestartDuring(LevelClues);
    winAndGoOn(1);
    RestartDuring(GameItemShuffle);
    Tap("Got It");
    // The word is asked of the board itself, so the test need not know the level. Taking it brings
    // on the next guide.
    Do(fmt::format("swipe {}", ToUtf8(level().game->GetHint())));
    RestartDuring(WordDefinition);
    Tap("Word");
    EXPECT_EQ(State()["dialog"], "Dictionary");
    winAndGoOn(3);
    RestartDuring(GameItemHint);
    winAndGoOn(3);
    RestartDuring(GameItemMagnifier);
    winAndGoOn(2);
    RestartDuring(RemoveWordReverse);
    Do("swipe SWAN");

    // With each guide followed, one more launch must bring none back and add nothing to the list.
    LaunchAndWatch();
    Enter();
    ExpectNoGuide();
    EXPECT_THAT(ended, ElementsAre(RemoveWord, RemoveWord, LevelClues, GameItemShuffle, WordDefinition, GameItemHint,
                                   GameItemMagnifier, RemoveWordReverse));
}

TEST_F(Tutorial, OnlyTheGuidedWordCanBeTouched) {
    LaunchAndWatch();
    Await(RemoveWord);
    EXPECT_TRUE(Sees("Swipe the word PIG"));
    int misses = 0;
    level().OnWordInvaild.Subscribe(level(), [&](const std::string&) { ++misses; });
    // GIP runs over the tiles of PIG backwards, so it is read and refused. USE, the back key and
    // the two taps must have no effect.
    Do("swipe USE; swipe GIP; back; tap ButtonBack; tap ImagePicture; wait 1");
    EXPECT_EQ(misses, 1) << "only the run on the word's own tiles was read";
    EXPECT_TRUE(guide().gameCanvas->group->interactable) << "nothing has closed or covered the guide";

    Vec2 first, last;
    level().GetGuidePosition("PIG", first, last);
    const Node& hand = guide().node().GetInChildren<GuideHand>()->node();
    // The hand has to reach the last letter and then return to the first, which shows that it
    // repeats its motion.
    for (const Vec2 end : {first, last, first}) {
        EXPECT_TRUE(driver().WaitUntil([&] { return Distance(hand.WorldPosition(), end) < 0.1f; }, 4));
    }

    // This moment lies between the two lessons: input is blocked, and the saved guide is still
    // RemoveWord because COW is to come.
    Do("swipe PIG; wait 0.4");
    EXPECT_FALSE(ControlInput::InputEnable());
    EXPECT_EQ(DataManager::LoadGuideInfo(GameMode::Normal), RemoveWord);
    Await(RemoveWord);
    Do("swipe COW");
    ExpectNoGuide();
    ExpectTilesInPlace();
    EXPECT_TRUE(CanvasGameText::Instance->GetPictureAreaTransform()->IsInside(CanvasGameText::Instance->node()));
}

TEST_F(Tutorial, ASwipeGuideThatCannotBeFollowedIsSkipped) {
    // The number is the lesson that gets a word not on the board. It is also how many guides end
    // properly: none if the first is broken, one if PIG could still be swiped.
    for (const int broken : {0, 1}) {
        const TempFolder freshInstall;
        options.device.dataFolder = freshInstall.path();
        ended.clear();
        LaunchAndWatch();
        GameConfig::Current().localization.languages[0].guideMessageBoxPositions[broken].word = "ZEBRA";
        if (broken == 1) {
            Await(RemoveWord);
            Do("swipe PIG; wait 1");
        }
        ExpectNoGuide();
        Do("play 1");
        EXPECT_EQ(std::ssize(ended), broken);
        // The game must let go of the data folder before the folder is removed at the end of the
        // round.
        Quit();
    }
}

TEST_F(Tutorial, SoIsOneWhoseWordDoesNotReadStraight) {
    constexpr int reverseLevel = 10;
    LaunchAsVeteran(reverseLevel, [] { DataManager::SaveGuideInfo(RemoveWordReverse, GameMode::Normal); });
    Tap("ButtonStart");
    Await(RemoveWordReverse);
    GameCore board = *level().game;
    const auto cells = board.GetCanRemovePoints(board.GetWordNo(u"SWAN"));
    // The letters of SWAN all stay on the board, but they no longer read in a straight line, so no
    // swipe could follow the guide.
    std::swap(board.data[cells[0]], board.data[cells[1]]);

    Boot();
    // Saved between Boot and FinishLoading, the altered board is in place before the level is
    // entered.
    DataManager::SaveGameData(board);
    FinishLoading();
    Watch();
    Enter();
    ExpectNoGuide();
    // A guide that is skipped does not report an end.
    EXPECT_THAT(ended, IsEmpty());
}

TEST_F(Tutorial, TheFirstBonusWordIntroducesItsButton) {
    const Rows jumbled{"  V   ", "  CARE", "  COLA", "  SOAR", "ANCHOR"};
    EnterReef(jumbled, [] { DataManager::SaveBonusButtonGuide(false); });
    // Remembered before the guide touches the button, to prove at the end that it returned to its
    // place.
    const Rect home = BoundsOf("ButtonBonus");
    Do("swipe CAR");
    RestartDuring(BonusButton);
    // ANCHOR is a word of the level, but under this guide the swipe must take nothing.
    Do("swipe ANCHOR; wait 1");
    EXPECT_EQ(level().GetRemovedCount(), 0);

    Tap("ButtonBonus");
    EXPECT_TRUE(Sees("CAR"));
    Do("back; wait 1; swipe COLA");
    ExpectNoGuide();
    EXPECT_THAT(ended, ElementsAre(BonusButton));
    EXPECT_LT(Distance(BoundsOf("ButtonBonus").Center(), home.Center()), 0.1f);
}

TEST_F(Tutorial, APurchaseIntroducesTheMissingItemsOneAfterAnother) {
    LaunchAsVeteran(reef, [] {
        DataManager::SaveGameItemEnable(GameItemType::Hint, false);
        DataManager::SaveGameItemEnable(GameItemType::Magnifier, false);
        // Both items are locked first, so this call has two guides to queue; they appear one at a
        // time, the hint first.
        GuideStrategy::CheckGuideGameItemFromShop();
    });
    Watch();
    const auto places = [] {
        std::vector<long> xs;
        for (const char* name : {"ButtonShuffle", "ButtonHint", "ButtonMagnifier"})
            xs.push_back(std::lround(BoundsOf(name).Center().x));
        return xs;
    };
    Tap("ButtonStart");
    Await(GameItemHint);
    // Measured while the guide is up and again after both have ended: lifting a button out must
    // not shift the others.
    const auto whileLifted = places();
    Tap("Got It");
    EXPECT_TRUE(DataManager::LoadGameItemEnable(GameItemType::Hint));
    // Ending the first guide unlocks its own item only.
    EXPECT_FALSE(DataManager::LoadGameItemEnable(GameItemType::Magnifier));

    Await(GameItemMagnifier);
    const int stock = DataManager::LoadMagnifierCount();
    Tap("ButtonMagnifier");
    ExpectNoGuide();
    EXPECT_EQ(DataManager::LoadMagnifierCount(), stock - 1) << "the tap that ends the guide uses the item";
    EXPECT_TRUE(DataManager::LoadGameItemEnable(GameItemType::Magnifier));
    EXPECT_EQ(places(), whileLifted);
}

TEST_F(Tutorial, TheMessageStandsOverItsWordAndOnTheScreen) {
    LaunchAsVeteran(0);
    struct Case {
        Vec2 start, end, box;
    };
    // The box is centred on the word, but no further than 165 from the middle, and stands 100
    // above the word's higher end. From 150 to -50 the centre is 50; a word at 400 is held at 165,
    // and one centred on -400 at -165. For a word from -500 up to -300, the height is -300 + 100 =
    // -200.
    for (const auto& [start, end, box] :
         {Case{{150, -300}, {-50, -300}, {50, -200}}, Case{{0, -500}, {0, -300}, {0, -200}},
          Case{{400, -300}, {400, -500}, {165, -200}}, Case{{-500, 0}, {-300, 0}, {-165, 100}}}) {
        EXPECT_EQ(CanvasGuideContent::CalculateRemoveWordMessageBoxPosition(start, end, 750, 100), box);
    }
}

// The parameter is the name of the language that the device reports.
struct TutorialIn : Tutorial, testing::WithParamInterface<const char*> {};

TEST_P(TutorialIn, EverySwipeGuideCanBeFollowed) {
    options.device.language = GetParam();
    const auto follow = [&](GuideType type, int lesson) {
        Await(type);
        // The word comes from the language in use, so the test holds no translations. Lessons 0
        // and 1 are the first two swipes and 2 is the reversed one; at throws if a language has
        // too few.
        Do("swipe " + LocalizationManager::Instance().LanguageInfo().guideMessageBoxPositions.at(lesson).word);
    };
    LaunchAndWatch();
    follow(RemoveWord, 0);
    follow(RemoveWord, 1);

    // Goes straight to the level of the reversed lesson, with that guide saved as due. The list
    // keeps the two ends from the launch before.
    LaunchAsVeteran(10, [] { DataManager::SaveGuideInfo(RemoveWordReverse, GameMode::Normal); });
    Watch();
    Tap("ButtonStart");
    follow(RemoveWordReverse, 2);
    ExpectNoGuide();
    EXPECT_THAT(ended, ElementsAre(RemoveWord, RemoveWord, RemoveWordReverse));
}

// The language becomes part of the test's name, for which GoogleTest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialIn,
                         testing::Values("English", "Spanish", "French", "German", "Japanese", "Korean", "Thai"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Quillmoor
