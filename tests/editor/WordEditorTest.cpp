/*
 * Exercises the word editor by dragging letters, then saving and reading the preset back, so that
 * what is checked is the file and not only the screen. Saved() presses the save button as a side
 * effect, which matters to the tests about unsaved changes. Tiles are named by row and column, and
 * row 5 is the bottom of the usual board of 8 by 6.
 */
#include "base/Unicode.h"
#include "editor/EditorTest.h"
#include "editor/board/Letter.h"

namespace Quillmoor::LevelEditor {
namespace {

using namespace testing;

class WordEditor : public EditorTest {
protected:
    GameCore Saved(int level = 0) {
        Tap("ButtonSave");
        return UtilityTools::LoadGameData(English, GameMode::Normal, level).value();
    }

    std::string SavedBottomRow() {
        const GameCore board = Saved();
        std::string row;
        for (const Status& cell : board.data.Row(board.dataHeight - 1)) row += cell.IsEmpty() ? "." : ToUtf8(cell.c);
        return row;
    }

    static float HueOf(std::string_view letter) { return Find(letter).Get<Letter>()->hsvModifier->hue; }
};

TEST_F(WordEditor, DropsPlaceSwapAndReturnLetters) {
    Launch();
    const Vec2 homeOfA = Centre("Letter0_1");
    const struct {
        const char* letter;
        const char* target;
        const char* row;
    } drops[] = {{"Letter0_0", "Tile5_0", "C......."}, {"Letter0_1", "Tile5_1", "CA......"},
                 {"Letter0_0", "Tile5_1", "AC......"}, {"Letter1_0", "Tile5_0", "DC......"},
                 {"Letter0_0", "Tile5_7", "D......C"}, {"Letter1_0", "ToolBar", ".......C"}};
    // Each drop starts from the board the last one left. C dropped on A swaps the two, since both
    // lie on tiles. D comes from outside the board and has no tile to offer, so the A it lands on
    // goes home.
    for (const auto& [letter, target, row] : drops) {
        Drag(letter, target);
        EXPECT_EQ(SavedBottomRow(), row) << letter << " on " << target;
    }
    EXPECT_LT(Distance(Centre("Letter0_1"), homeOfA), 0.1f);
    EXPECT_LT(Distance(Centre("Letter0_0"), Centre("Tile5_7")), 0.1f);
    EXPECT_EQ(Saved().data(5, 7), (Status{u'C', 0, 0}));
}

TEST_F(WordEditor, ChangesAreJudgedAgainstTheBoardAsItWasBuilt) {
    Launch();
    Drag("Letter0_0", "Tile2_3");
    EXPECT_TRUE(IsDirty());
    Saved();
    // The save has written C to its tile, but the comparison is still with the empty board first
    // built. Taking C off again therefore counts as no change.
    Drag("Letter0_0", "ToolBar");
    EXPECT_FALSE(IsDirty()) << "that tile began empty";

    Tap("ButtonLoad");
    EXPECT_LT(Distance(Centre("Letter0_0"), Centre("Tile2_3")), 0.1f);
    Tap("Letter0_0");
    EXPECT_FALSE(IsDirty());
    // The board now begins with C on this tile. A tap leaves it unchanged, but a drop 30 to the
    // side counts as a change.
    Drag("Letter0_0", Centre("Tile2_3") + Vec2{30, 0});
    EXPECT_TRUE(IsDirty());
}

TEST_F(WordEditor, ResetTakesTheSizeAskedForOnlyWhenItIsSensible) {
    Launch();
    const struct {
        const char* width;
        const char* height;
        Vector2Int size;
    } cases[] = {{"10", "0", {8, 6}}, {"3", "2", {3, 2}}, {"99999", "x", {3, 2}}, {"", "", {8, 6}}};
    // The order of the cases matters. A height of 0 gives 8 by 6, even beside a usable width of
    // 10. In the third case neither entry is accepted, so the 3 by 2 board of the second remains.
    for (const auto& [width, height, size] : cases) {
        Enter("InputBoardWidth", width);
        Enter("InputBoardHeight", height);
        Tap("ButtonReset");
        const GameCore board = Saved();
        EXPECT_EQ((Vector2Int{board.dataWidth, board.dataHeight}), size) << width << " by " << height;
    }
    EXPECT_THAT(Messages(), IsSupersetOf({"A board is at most 40 tiles wide or high.", "'x' is not a number."}));
}

TEST_F(WordEditor, AnUnusablePresetGivesAnEmptyBoardInCapitals) {
    // The first preset is broken JSON. The second is well formed but 500 tiles wide, far beyond
    // the 40 that a reset allows.
    for (const std::string& preset : {std::string("{"), GameCore::CreateEmpty(500, 1, {}, 1).ToJson()}) {
        Put("Presets/English/Normal/Level_1.json", preset);
        Launch();
        Key("Right");
        EXPECT_THAT(Messages(), Contains("Level_1.json could not be read."));
        EXPECT_EQ(Saved(1), GameCore::CreateEmpty(8, 6, {{u"ANT", 0}}, 1));
    }
}

TEST_F(WordEditor, HuesAreRememberedAndGiveWayToThePreview) {
    Launch();
    EXPECT_FLOAT_EQ(HueOf("Letter0_2"), -0.26f);
    EXPECT_FLOAT_EQ(HueOf("Letter1_0"), 0.24f);
    Drag("SliderHue", Centre("Board"));
    Launch();
    EXPECT_EQ(HueOf("Letter0_2"), -0.5f);

    Tap("ButtonPreview");
    EXPECT_EQ(HueOf("Letter0_2"), 0);
    // During the preview a drag changes nothing, so the board stays clean.
    Drag("Letter0_0", "Tile5_0");
    EXPECT_FALSE(IsDirty());
    Tap("ButtonPreview");
    EXPECT_EQ(HueOf("Letter0_2"), -0.5f);
}

TEST(HueShift, TurnsRoundTheColourCircle) {
    EXPECT_EQ(HueShift::Shifted({255, 0, 0, 9}, 1 / 3.0f), (Pixel{0, 255, 0, 9}));
    // A third of a turn back moves each channel one place: red's 200 goes to blue, green's 100 to
    // red and blue's 150 to green. Grey has no hue to turn, and alpha is kept throughout.
    EXPECT_EQ(HueShift::Shifted({200, 100, 150, 255}, -1 / 3.0f), (Pixel{100, 150, 200, 255}));
    EXPECT_EQ(HueShift::Shifted({80, 80, 80, 255}, 0.5f), (Pixel{80, 80, 80, 255}));
}

}  // namespace
}  // namespace Quillmoor::LevelEditor
