/*
 * Checks where the board generator may put words, how it orders them, and how it behaves when a
 * board cannot be filled. The small tests compare lists of permitted rows or columns with boards
 * drawn as text, and the large ones compare averages over many runs. The generator works on the
 * fixture's board, so tests call the one and read the other. Randomness and time come from the
 * fixture as well, which makes the runs repeatable and the time limits quick to reach.
 */
#include <set>

#include <gmock/gmock.h>

#include "Boards.h"
#include "rules/BoardGenerator.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BoardGeneratorTest : testing::Test {
    // Puts in a new board and builds a new generator for it. The random source, the clock and the
    // token are kept, so time adds up over several calls within a test.
    BoardGenerator& On(GameCore start) {
        board = std::move(start);
        return generator.emplace(board, random, clock, token);
    }

    static std::vector<int> List(std::span<int> spots) { return {spots.begin(), spots.end()}; }

    GameCore board;
    Random random{1};
    // The clock moves on by itself in steps of 0.01 seconds, so a time limit runs out without real
    // waiting.
    ManualClock clock{DateTime(), 0.01};
    CancellationToken token;
    std::optional<BoardGenerator> generator;
};

TEST_F(BoardGeneratorTest, AFlatWordIsCentredThenTouchesThePileAndNeverRestsOnAWholeWord) {
    On(GameCore::CreateEmpty(8, 3, Words("CAT;UP;OX"), 0));
    // On an empty board 8 wide, a word of 4 starts at (8 - 4) / 2 = 2. For 5 letters the half of 3
    // is rounded up to 2, and 9 letters do not fit at all.
    EXPECT_THAT(List(generator->GetInsertHorizontalJs(4, 2)), ElementsAre(2));
    EXPECT_THAT(List(generator->GetInsertHorizontalJs(5, 2)), ElementsAre(2));
    EXPECT_THAT(List(generator->GetInsertHorizontalJs(9, 2)), IsEmpty());

    generator->InsertHorizontal(u"CAT", 0, 2, 3, true);
    // CAT fills columns 3 to 5. A word of 2 may start from 1, where it touches the C, to 6, where
    // it touches the T. In the row above it would rest on a word that is still whole, so there is
    // no place.
    EXPECT_THAT(List(generator->GetInsertHorizontalJs(2, 2)), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(List(generator->GetInsertHorizontalJs(2, 1)), IsEmpty());

    // PU goes in under the T and lifts it by two rows. CAT is then no longer whole in its row, so
    // a flat word may rest on C and A. Column 5 is full, which rules out the starts 4 and 5 in the
    // bottom row.
    generator->InsertVerticalWithMoveUp(u"PU", 1, 2, 5, false);
    EXPECT_EQ(Picture(board), (Rows{".....T..", ".....P..", "...CAU.."}));
    // The U at the bottom is letter 0 of UP, so the word is stored in its own reading direction
    // although it was handed in reversed.
    EXPECT_EQ(board.data(2, 5).l, 0);
    EXPECT_THAT(List(generator->GetInsertHorizontalJs(2, 1)), ElementsAre(3));
    EXPECT_THAT(List(generator->GetInsertHorizontalJs(2, 2)), ElementsAre(1, 2, 3, 6));

    generator->RefreshWordDatas();
    // The lifted T gives CAT a spread of 2, while OX is not on the board yet and has 0.
    EXPECT_EQ(generator->CalculateCross(0), 2);
    EXPECT_EQ(generator->CalculateCross(2), 0);
}

TEST_F(BoardGeneratorTest, AnUprightWordStandsOnAColumnOrShovesItAside) {
    On(Board({"....", "....", "..A.", ".BC."}, "ABC;UP"));
    const int columns[] = {1, 2};
    // Column 1 holds one letter and takes three more in a height of 4. Column 2 holds two and
    // would need 5.
    EXPECT_THAT(List(generator->GetInsertVerticalWithMoveUpJs(3, columns)), ElementsAre(1));
    EXPECT_THAT(List(generator->GetInsertVerticalWithMoveUpIs(2, 2)), ElementsAre(3, 2));
    // Two letters can stand on top of column 2 from row 0, or take its place from row 2. Three no
    // longer fit on top, so row 1 is all that is left to them, and five exceed the height.
    EXPECT_THAT(List(generator->GetInsertVerticalIs(2, 2)), ElementsAre(0, 2));
    EXPECT_THAT(List(generator->GetInsertVerticalIs(3, 2)), ElementsAre(1));
    EXPECT_THAT(List(generator->GetInsertVerticalIs(5, 2)), IsEmpty());

    // Column 2 shifts to column 1 and column 1 to column 0, so no letter is lost when UP takes the
    // place.
    generator->InsertVertical(u"UP", 1, 2, 2, true);
    EXPECT_EQ(Picture(board), (Rows{"....", "....", ".AU.", "BCP."}));
    EXPECT_THAT(List(generator->GetInsertVerticalIs(2, 2)), ElementsAre(0));
}

TEST_F(BoardGeneratorTest, TheOrderEndsInThreeLengthsAndThenTheTarget) {
    On(GameCore::CreateEmpty(8, 6, Words("AAA;BBB;CCC;DDDD;EEEEE;FFFFFF"), 0));
    std::set<int> firsts;
    for (int round = 0; round < 100; ++round) {
        generator->RandomWords(4);
        const auto& order = board.words;
        ASSERT_EQ(board.wordsCount, order);
        // Word 4 is the target and comes last. The three before it must differ in length, so they
        // are DDDD, FFFFFF and one of the three-letter words. The other two of that length are
        // left for the front, which is why the first word is always number 0, 1 or 2.
        EXPECT_EQ(order[5].no, 4);
        EXPECT_EQ(board.countLenth, 3);
        EXPECT_EQ((std::set{order[2].Length(), order[3].Length(), order[4].Length()}).size(), 3u);
        firsts.insert(order[0].no);
    }
    EXPECT_THAT(firsts, ElementsAre(0, 1, 2));
    EXPECT_TRUE(generator->CheckCanRemoves({true, false, false, true, true, false}));
    EXPECT_FALSE(generator->CheckCanRemoves({true, true, false, false, false, false}));
}

TEST_F(BoardGeneratorTest, HalfOfTheWordsAreReversedFromTheEleventhLevelOn) {
    // Levels count from 0, so 10 is the eleventh. The tolerance is a tenth of the expected number:
    // 50 around 500, but none at level 9, where a single reversal fails.
    for (const auto& [level, expected] : {std::pair{9, 0}, {10, 500}}) {
        On(GameCore::CreateEmpty(8, 6, Words("WORD"), level));
        int reversed = 0;
        for (int run = 0; run < 1000; ++run) {
            ASSERT_TRUE(generator->InsertWords(-1, 0.5, -1, 0));
            const auto cells = board.GetCanRemovePoints(0);
            reversed += cells.back() < cells.front();
            // Taking the smaller end gives the same cell for both reading directions. A flat WORD
            // starts in row 5 at column 2, and an upright one has its top in row 2 of column 4.
            EXPECT_THAT(std::min(cells.front(), cells.back()), testing::AnyOf(Point{5, 2}, Point{2, 4}));
        }
        EXPECT_NEAR(reversed, expected, expected / 10);
    }
}

// The figures are those of a plain, slow implementation of the same rules. They guard the shortcuts.
TEST_F(BoardGeneratorTest, LayoutsKeepTheirDistribution) {
    On(GameCore::CreateEmpty(8, 6, Words("RIVER;TREE;BRIDGE;SKY;STONE;MEADOW"), 50));
    constexpr int runs = 8000;
    double spread = 0;
    double width = 0;
    double removable = 0;
    for (int run = 0; run < runs; ++run) {
        ASSERT_TRUE(generator->InsertWords(-1, 0.5, -1, 0));
        spread += board.crossPoint;
        width += board.GetValuesWidth();
        removable += std::ranges::count(board.FindCanRemove(), true);
    }
    // Averages per layout of the spread, the width in use and the number of words that can be
    // removed at once. A change that alters how often layouts occur shows here even if each single
    // layout is still valid.
    EXPECT_NEAR(spread / runs, 3.39, 0.1);
    EXPECT_NEAR(width / runs, 7.09, 0.05);
    EXPECT_NEAR(removable / runs, 4.27, 0.05);
}

TEST_F(BoardGeneratorTest, AFailingBoardGrowsOrGivesUp) {
    // Ten letters fit neither the width of 8 nor the height of 6, so no attempt can succeed until
    // the board has grown to a width of 10.
    const GameCore tooSmall = GameCore::CreateEmpty(8, 6, Words("ABCDEFGHIJ"), 0);
    ASSERT_TRUE(On(tooSmall).InsertWords(-1, 0.5, 0.75, 0.5));
    EXPECT_EQ(std::pair(board.dataWidth, board.dataHeight), std::pair(10, 7));
    EXPECT_NEAR(clock.Seconds(), 1.5, 0.1);

    // With -1 in place of 0.75 the board does not grow, and the call fails after 2 more seconds on
    // the clock, from 1.5 to 3.5. Each call starts from a fresh copy of the small board.
    EXPECT_FALSE(On(tooSmall).InsertWords(-1, 0.5, -1, 0.5));
    EXPECT_NEAR(clock.Seconds(), 3.5, 0.2);
    EXPECT_FALSE(On(tooSmall).ResetWords(-1, 0.5));
    EXPECT_NEAR(clock.Seconds(), 5.5, 0.2);

    // After the cancellation the call returns at once: it fails as before, but the clock hardly
    // moves.
    token.Cancel();
    EXPECT_FALSE(On(tooSmall).ResetWords(-1, 0.5));
    EXPECT_NEAR(clock.Seconds(), 5.5, 0.2);
}

}  // namespace
}  // namespace Quillmoor
