/*
 * Opens the level list with a given progress and checks where chapters and rows stand, which marks
 * they carry and what a tap does. The helpers find cells and rows by their visible label, so a
 * chapter or level must be on screen before it is asked for. Positions are compared in world
 * units, where a larger y is higher up.
 */
#include "ads/ControlAds.h"
#include "journeys/Journey.h"
#include "menus/levels/CanvasLevel.h"
#include "menus/levels/CanvasLevelContent.h"
#include "menus/levels/LevelItem.h"
#include "playtest/Sight.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

struct ChapterList : Journey {
    // Launches the game anew each time, so one test can try several states of progress. `unlock`
    // counts the finished levels: 44 makes Level 45 the current one.
    void Open(int unlock) {
        LaunchAsVeteran(unlock);
        Tap("ButtonLevel");
        Do("wait 2");
    }

    // Goes through the driver because Tap would let a second pass, and the closing test watches
    // the frames right after the touch.
    void TapHeader(int chapter) { driver().Tap(Cell(chapter).Find("ButtonChapter")->WorldBounds().Center()); }

    static RecyclingList& List() { return *CanvasLevel::Instance->LevelContent()->scrollRect; }
    static Rect View() { return List().viewport->WorldBounds(); }
    static Node& Cell(int chapter) {
        return *playtest::FindVisible(fmt::format("Chapter {}", chapter))->node->GetInParents<ChapterCell>()->rectItem;
    }
    static Node& Row(int level) { return *playtest::FindVisible(fmt::format("Level {}", level))->node->Parent(); }
    static bool Shows(const Node& parent, std::string_view name) {
        return parent.Find(name) && parent.Find(name)->IsActive();
    }
    // Empty when the mark is absent or inactive, as it is for the current level; otherwise the
    // sprite's name tells a finished level from a locked one.
    static std::string Mark(int level) {
        return Shows(Row(level), "ImageLevelUnlock") ? Row(level).Find("ImageLevelUnlock")->Get<Image>()->sprite->name
                                                     : "";
    }
};

TEST_F(ChapterList, OpensOnTheCurrentLevelWhereverThatIsInItsChapter) {
    // The current level stands third where it can: 45 has 43 on top, and 47 has 45. Near the ends
    // the chapter limits this: 42 starts at 41, and 50 starts at 46, leaving its last five rows.
    for (const auto& [level, firstRow] : {std::pair{42, 41}, {45, 43}, {47, 45}, {50, 46}}) {
        Open(level - 1);
        EXPECT_NEAR(Cell(5).WorldBounds().max.y, View().max.y - 22, 1);
        EXPECT_NEAR(Row(firstRow).WorldBounds().max.y, Cell(5).Find("Strip")->WorldBounds().max.y, 5) << level;
        EXPECT_TRUE(Shows(Row(level), "ImageLight"));
    }
}

TEST_F(ChapterList, ShowsProgressAndStartsOnlyUnlockedLevels) {
    Open(44);
    EXPECT_THAT((std::vector{Mark(44), Mark(45), Mark(46)}), testing::ElementsAre("star", "", "padlock"));
    // The tips are indexed from zero, so Level 44 takes entry 43.
    EXPECT_EQ(Row(44).Find("ImagePicture")->Get<Image>()->sprite->name, ControlMain::Instance->GetTips()[43]);
    EXPECT_FALSE(playtest::FindVisible("Level 46")->IsTappable());
    EXPECT_FALSE(Shows(Cell(5), "ImageMedal") || Shows(Cell(5), "ImageChapterUnlock"));
    EXPECT_TRUE(Shows(Cell(6), "ImageChapterUnlock"));

    Do("drag 540 250 540 700; wait 2");
    EXPECT_TRUE(Shows(Cell(4), "ImageMedal"));
    Tap("Chapter 4");
    Tap("Level 33");
    EXPECT_EQ(State()["screen"], "Other");
    // The state counts levels from zero, so Level 33 is 32. Replaying it leaves the progress at
    // 44.
    EXPECT_EQ(State()["level"], 32);
    EXPECT_EQ(State()["unlock"], 44);
}

TEST_F(ChapterList, AnOpeningChapterRisesToTheTopAndAClosingOneStays) {
    Open(44);
    Tap("Chapter 6");
    const float top = Cell(6).WorldBounds().max.y;
    EXPECT_NEAR(top, View().max.y - 22, 1);
    EXPECT_TRUE(Sees("Level 51"));

    TapHeader(6);
    // Checked on every frame, since a jump that is undone later would not show in the final
    // position.
    for (int frame = 0; frame < 40; ++frame) {
        driver().Frame();
        ASSERT_NEAR(Cell(6).WorldBounds().max.y, top, 1) << frame;
    }
    Do("drag 540 400 540 900; wait 2");
    EXPECT_FALSE(Sees("ButtonLevel")) << "the chapter that was open before has closed too";
}

TEST_F(ChapterList, ItsEndRestsAboveTheBannerAndItsCellsAreReused) {
    options.device.adverts = AdvertsMode::Demo;
    Open(20);
    // The number of chapters can only be asked of a running game, hence two launches. With 20
    // chapters the second would be Open(199), making the last level of the last chapter current.
    const int last = ControlMain::GetChapter(GameMode::Normal);
    Open(last * 10 - 1);
    const float floor = View().min.y + ControlAds::BannerHeight() + 44;
    EXPECT_NEAR(Cell(last).WorldBounds().min.y, floor, 2);
    // The current chapter starts out open, so the first tap must collapse it and the second expand
    // it again.
    for (const float height : {CanvasLevelContent::CollapseHeight, CanvasLevelContent::ExpandHeight}) {
        TapHeader(last);
        Do("wait 1");
        EXPECT_EQ(Cell(last).Size().y, height);
        EXPECT_NEAR(Cell(last).WorldBounds().min.y, floor, 2);
    }

    // The drags begin on the open chapter's own strip, which must hand them on.
    for (int drag = 0; drag < 40 && !Sees("Chapter 1"); ++drag) Do("drag 540 700 540 1700; wait 0.5");
    EXPECT_TRUE(Sees("Chapter 1"));
    EXPECT_LT(List().content->Children().size(), 20u);
    // The current level is in the last chapter, so a light seen here beside Chapter 1 would be
    // left over on a reused cell.
    EXPECT_FALSE(Sees("ImageLight"));
}

TEST_F(ChapterList, TheTextOnlyCellFollowsTheSameRules) {
    Open(44);
    // With the list hidden, the labels searched for below can only come from the single cell.
    List().node().SetActive(false);
    auto& cell = LevelItem::prefab.Instantiate<LevelItem>(CanvasLevel::Instance->LevelContent()->node());
    cell.node().SetSize({980, CanvasLevelContent::ExpandHeight});
    cell.node().anchoredPosition.y = 640;
    // The index counts from zero, so 4 is the chapter with levels 41-50.
    cell.ScrollCellIndex(4);
    Do("wait 1");
    ExpectTidyScreen();
    EXPECT_TRUE(Sees("41-50") && Shows(Row(45), "ImageLight"));
    EXPECT_FALSE(Sees("Level 46"));
    Tap("Level 42");
    EXPECT_EQ(State()["level"], 41);
}

}  // namespace

}  // namespace Quillmoor
