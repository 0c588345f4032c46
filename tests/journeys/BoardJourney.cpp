/*
 * Tests the board itself, from laying the tiles and swiping words to falling tiles, entrances,
 * guides and what happens on leaving. A test enters a level, often with a board drawn as rows of
 * text from top to bottom, then takes words by their letters and compares the tiles that remain.
 * Waiting for the board to settle comes before checks of position, as tiles move for a while after
 * an entrance or a removal. The last test needs no game at all and checks the order and timing of
 * entrances by themselves.
 */
#include "ads/ControlAds.h"
#include "base/Unicode.h"
#include "engine/scene/Camera.h"
#include "journeys/LevelJourney.h"
#include "play/board/CanvasQuad.h"
#include "play/board/ImageQuad.h"
#include "play/effects/LetterParticle.h"
#include "play/entrance/LetterAnimation.h"
#include "playtest/Sight.h"
#include "save/DataManager.h"
#include "shell/ControlMain.h"
#include "ui/effects/EffectLayers.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Board : LevelJourney {};

TEST_F(Board, ANewPlayerWinsTheFirstLevels) {
    Launch();
    EXPECT_EQ(State()["screen"], "Other");
    Do("play 4");
    EXPECT_EQ(State()["unlock"], 4);
    Do("wait 3");
    EXPECT_GE(State()["coins"], 204) << "the fourth level has at least four gold tiles";
    EXPECT_LE(State()["coins"], 206);
    EXPECT_EQ(DataManager::LoadGameLevel(), -1);
}

TEST_F(Board, AWordIsTakenInEitherDirectionOfItsRunAndTheRestSettles) {
    // The second column is empty here, and an empty column between tiles closes up: the letters of
    // VASE move one place to the right, as the first check shows.
    EnterReef({"V       ", "A  ACRO ", "S  CORAL", "E ANCHOR"});
    std::vector<std::string> valid, invalid;
    level().OnWordVaild.Subscribe(level(), [&](const std::string& word) { valid.push_back(word); });
    level().OnWordInvaild.Subscribe(level(), [&](const std::string& word) { invalid.push_back(word); });
    EXPECT_THAT(Tiles(), ElementsAre(" V      ", " A ACRO ", " S CORAL", " EANCHOR"));

    // Letters count in the order they are taken, so ESAV is invalid although its tiles hold VASE.
    // A single letter is reported neither as valid nor as invalid.
    for (const char* run : {"V", "ESAV", "NCH", "CORAL"}) Take(run);
    EXPECT_THAT(Tiles(), ElementsAre(" V      ", " A      ", " S ACRO ", " EANCHOR"));
    // ACRO drops into the bottom row, which leaves the third column empty, so VASE moves right
    // once more. ORCA is then the same four tiles taken from right to left.
    Take("ANCHOR");
    EXPECT_THAT(Tiles(), ElementsAre("  V     ", "  A     ", "  S     ", "  EACRO "));
    ExpectTilesInPlace();
    Take("ORCA");
    EXPECT_THAT(valid, ElementsAre("CORAL", "ANCHOR", "ORCA"));
    EXPECT_THAT(invalid, ElementsAre("ESAV", "NCH"));
    EXPECT_EQ(State()["words"], Json({"VASE"}));
}

TEST_F(Board, APresetIsPlayedOnlyWhenItHoldsTheLevelsWords) {
    constexpr int presetLevel = 10;
    LaunchAsVeteran(presetLevel);
    Tap("ButtonStart");
    // The preset of this level holds other words, so the board has to be laid from these two.
    // Entering again with the level's own words brings the preset back.
    level().GamePreInit({{u"OTTER", 0}, {u"REED", 1}});
    Settle();
    EXPECT_EQ(State()["words"], Json({"OTTER", "REED"}));
    ExpectTilesInPlace();

    Do("back");
    Enter();
    EXPECT_EQ(level().game->data, DataManager::LoadLevelPreset("LevelsPreset/English/Normal/Level_10")->data);
}

TEST_F(Board, ADailyChallengeGildsEveryWordAndLeavesTheFrontierAlone) {
    LaunchAsVeteran(23);
    ControlMain::Instance->StartDailyChallenge(now.Day());
    Settle();
    std::multiset<int> gilded;
    for (const Point cell : GoldCells()) gilded.insert(level().game->data[cell].no);
    // The set holds one word number for each gold tile, so a count of 1 means that a word has
    // exactly one gold tile, neither none nor two.
    for (const Word& word : level().wordsNo) EXPECT_EQ(gilded.count(word.no), 1u);
    Do("play 1");
    EXPECT_TRUE(ControlMain::Instance->DailyChallengeInfo().isCompleted);
    EXPECT_EQ(State()["unlock"], 23);
}

TEST_F(Board, ASwipeMayBeginAndEndOffTheBoard) {
    EnterReef(stacked);
    const float y = level().quads.front()->node().WorldPosition().y;
    // Both ends lie close to the edges of the screen, at -540 and 540, and the height is that of
    // the row with ANCHOR.
    driver().Drag({-535, y}, {535, y});
    EXPECT_TRUE(level().game->IsRemoved(u"ANCHOR"));
}

TEST_F(Board, ABoardWithoutAMoveIsLaidAgain) {
    EnterReef({"  V   ", "  CARE", "  COLA", "  SOAR", "ANCHOR"});
    // What remains reads CARE, COLA and SOAR across and VCCS, AOO, RLA and EAR down, so none of
    // the words left can be taken. The letters still make up CORAL, ORCA and VASE, which the new
    // board is laid from.
    Take("ANCHOR");
    EXPECT_NE(level().game->GetHint(), u"");
    ExpectTilesInPlace();
}

TEST_F(Board, AReLayDuringTheEntranceEndsWithEveryTileInPlace) {
    // With NACHOR in the bottom row there is no move from the very start, so the new board is
    // needed while the tiles are still coming in.
    EnterReef({"  V   ", "  CARE", "  COLA", "  SOAR", "NACHOR"});
    EXPECT_NE(level().game->GetHint(), u"");
    ExpectTilesInPlace();
}

TEST_F(Board, EveryEntranceEndsInPlaceWhetherOrNotItIsSkipped) {
    LaunchAsVeteran(23);
    for (int style = 0; style < LetterAnimationInfo::styleCount; ++style) {
        SCOPED_TRACE(style);
        StartEntrance(style);
        Settle();
        ExpectTilesInPlace();
        Do("back");

        StartEntrance(style);
        Do("wait 0.45");
        // Proves that the tap below really falls into the entrance; if the entrance had already
        // ended, skipping would not be tested.
        ASSERT_TRUE(CanvasQuad::Instance->IsPlaying());
        Do("tap 5 300; wait 0.3");
        EXPECT_FALSE(CanvasQuad::Instance->IsPlaying());
        ExpectTilesInPlace();
        Do("back");
    }
}

TEST_F(Board, TheTilesFitBetweenTheBubbleAndTheItemBarOnEveryScreen) {
    options.device.adverts = AdvertsMode::Demo;
    for (const Vec2 size : {Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1536, 2048}}) {
        options.screenSize = size;
        LaunchAsVeteran(102);
        Enter();
        ExpectTilesInPlace();
        ExpectTidyScreen();
        const float barTop = playtest::FindVisible("ButtonHint")->bounds.max.y;
        const Rect room{{-540, barTop}, {540, Camera::Current().View().max.y - 800}};
        for (const auto& tile : level().quads) {
            const Rect bounds = tile->node().WorldBounds();
            // A union grows as soon as a tile sticks out on any side, so it equals the room only
            // if the tile lies wholly inside.
            EXPECT_EQ(room.Union(bounds), room) << size.y;
        }
    }
}

TEST_F(Board, TheBoardAndItsTouchesFollowABannerThatGoesAway) {
    options.device.adverts = AdvertsMode::Demo;
    LaunchAsVeteran(23);
    Enter();
    const Node& tile = level().quads.front()->node();
    const float before = tile.WorldPosition().y;
    // All three rounds expect the same lower place: once the tiles have moved down, turning the
    // banner back on does not lift them.
    for (const bool shown : {false, true, false}) {
        ControlAds::Instance->SetBannerVisibility(shown);
        Do("wait 1");
        EXPECT_NEAR(tile.WorldPosition().y, before - ControlAds::BannerHeight(), 0.5f);
        ExpectTilesInPlace();
    }
}

TEST_F(Board, LeavingAtAnyMomentIsClean) {
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"intro", [&] { Tap("ButtonStart"); }},
        {"entrance", [&] { Tap("ButtonStart"), Do("wait 1.3"); }},
        {"re-lay", [&] { Enter(), level().OnClickShuffle(); }},
        {"flight", [&] { Enter(), Do("swipe " + ToUtf8(level().game->GetHint())); }},
        {"removal by an item", [&] { Enter(), level().AutoRemoveWord(); }},
    };
    LaunchAsVeteran(41);
    // The moments share one launch, so anything left over from one would disturb the next. The
    // wait after the back key gives delayed steps time to fire on a board that has gone.
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        reach();
        Do("back; wait 4");
        EXPECT_EQ(State()["screen"], "Main");
        EXPECT_THAT(State()["board"], IsEmpty());
        EXPECT_FALSE(level().isStart || Sees("ImageQuad") || Sees("ButtonHint"));
    }
    Enter();
    EXPECT_EQ(State()["words"].size(), 4u);
    ExpectTilesInPlace();
    Do("play 1");
    EXPECT_EQ(State()["unlock"], 42);
}

TEST_F(Board, TheLevelCompleteScreenWaitsForTheInterstitial) {
    options.device.adverts = AdvertsMode::Demo;
    LaunchAsVeteran(23);
    // Lets the interval between interstitials run out first; right after a launch the request
    // could be refused, and there would be no advert to wait for.
    Do("wait 200");
    Enter();
    level().SkipLevel();
    ASSERT_TRUE(driver().WaitUntil([&] { return Sees("DemoAdvert"); }));
    Do("wait 2");
    EXPECT_FALSE(Sees("ButtonNext"));
    Tap("ButtonCloseAdvert");
    Tap("ButtonNext");
    EXPECT_EQ(State()["level"], 24);
}

TEST_F(Board, AReplayMovesNoFrontierAndTheLastLevelCompletesTheMode) {
    LaunchAsVeteran(199);
    ControlMain& main = *ControlMain::Instance;
    main.SetLevel(GameMode::Normal, 3);
    main.StartNormal();
    Settle();
    EXPECT_THAT(GoldCells(), IsEmpty());
    EXPECT_FALSE(Sees("ButtonBonus"));
    Do("play 1");
    EXPECT_FALSE(main.GetIsAllComplete(GameMode::Normal));

    Do("back; wait 0.5; back; wait 1; play 1");
    EXPECT_TRUE(main.GetIsAllComplete(GameMode::Normal));
    // The frontier stays on the last level even after it is won, so only the completion flag tells
    // the two states apart.
    EXPECT_EQ(State()["unlock"], 199);
}

TEST_F(Board, AGuidedWordIsTheOnlyOneThatCanBeTouched) {
    EnterReef(stacked);
    level().isGuideMode = true;
    level().SetQuadGuide("CORAL");
    Take("VASE");
    EXPECT_EQ(level().GetRemovedCount(), 0);

    Vec2 first, last;
    EXPECT_FALSE(level().GetGuidePosition("WHALE", first, last));
    ASSERT_TRUE(level().GetGuidePosition("CORAL", first, last));
    driver().Drag(first, last);
    EXPECT_EQ(level().GetRemovedCount(), 1);
}

TEST_F(Board, ASparkleThatDiesWithItsPanelIsNotHandedOutAgain) {
    EnterReef(stacked);
    Node& panel = EffectLayers::Instance->lower->AddChild("Panel");
    for (int sparkle = 0; sparkle < 12; ++sparkle) level().PlayLetterParticle(panel, {}, 1);
    // The sparkles are children of the panel and are destroyed with it. A later request must get a
    // living one, not one of these.
    panel.Destroy();
    Do("wait 1");
    level().PlayLetterParticle(*EffectLayers::Instance->lower, {}, 1);
    EXPECT_TRUE(EffectLayers::Instance->lower->GetInChildren<LetterParticle>()->particle->IsPlaying());
}

TEST(Entrance, EachStyleCountsTheTilesInItsOwnOrder) {
    GameCore board = GameCore::CreateEmpty(4, 2, {}, 0);
    LetterAnimationInfo::Tiles tiles(2, std::vector<std::optional<Vec2>>(4));
    const Point cells[] = {{1, 1}, {1, 2}, {1, 3}, {0, 1}, {0, 3}};
    for (const Point cell : cells) {
        board.data[cell].c = u'A';
        tiles[cell.i][cell.j] = Vec2{100.0f * cell.j, -100.0f * cell.i};
    }
    using Style = LetterAnimationStyle;
    // The numbers follow the order of the cells above. The first style goes along the lower row
    // and then the upper, both from the left; the second takes the upper row from the right, so
    // its two cells swap. The third counts steps from the middle of the lower row, where
    // neighbours share a number.
    const std::pair<Style, std::vector<int>> orders[] = {
        {Style::LeftPop, {0, 1, 2, 3, 4}}, {Style::RotateShoot, {0, 1, 2, 4, 3}}, {Style::Bubble, {1, 0, 1, 2, 2}}};
    for (const auto& [style, expected] : orders) {
        const LetterAnimationInfo info(board, tiles, style);
        std::vector<int> order;
        for (const Point cell : cells) order.push_back(info.GetIndex(cell));
        EXPECT_EQ(order, expected);
        // The middle of the bounds, not the mean of the tiles: x runs from 100 to 300 and y from
        // -100 to 0, while the mean of y would be -60.
        EXPECT_EQ(info.CenterPosition, (Vec2{200, -50}));
    }
    EXPECT_NEAR(LetterAnimation::CalculateShowDelay(10), 0.8875, 1e-4);
    EXPECT_NEAR(LetterAnimation::CalculateShowDelay(40), 2.0575, 1e-4);
}

}  // namespace
}  // namespace Quillmoor
