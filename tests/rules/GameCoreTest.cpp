/*
 * Checks the board's rules on small pictures and then its JSON form. A move runs from a selection
 * through CompareString, which finds the word's number, to CheckRemoveWord, which gives the
 * selected cells that word's identities, and RemoveWord, which empties them; gravity is a separate
 * step. Each cell carries a letter, a word number and a position in that word, and much of what is
 * checked is that these stay consistent.
 */
#include <gtest/gtest.h>

#include "Boards.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "support/LogCapture.h"

namespace Quillmoor {
namespace {

TEST(Point, TextFormReadsBackAndRefusesRubbish) {
    EXPECT_EQ((Point{3, 5}).ToString(), "(i:3,j:5)");
    EXPECT_EQ(Point::Parse("(i:12,j:0)"), (Point{12, 0}));
    for (auto text : {"", "()", "(i:1)", "(i,j)", "(i:x,j:2)", "(i:1,j:2,k:3)"})
        EXPECT_FALSE(Point::Parse(text)) << text;
}

TEST(GameCore, SelectionIsTheStraightRunTowardsTheFinger) {
    GameCore board = Board({".AB.C", ".DEFG", ".HIJK"});
    // The longer axis decides the direction and a tie goes to the row: {0,1} to {2,3} reads AB,
    // while {0,1} to {2,2} reads down as ADH. Empty cells before the first letter are skipped, a
    // later gap ends the run, and a finger beyond the edge is cut back to it.
    const struct {
        Point from, to;
        std::u16string letters;
    } cases[] = {
        {{0, 0}, {0, 4}, u"AB"}, {{0, 1}, {2, 3}, u"AB"}, {{0, 1}, {2, 2}, u"ADH"}, {{2, 4}, {1, 0}, u"KJIH"},
        {{2, 3}, {0, 3}, u"JF"}, {{1, 2}, {1, 2}, u"E"},  {{0, 0}, {2, 0}, u""},    {{1, 3}, {1, 9}, u"FG"},
    };
    for (const auto& [from, to, letters] : cases) {
        board.ClearStartAndEnd();
        board.GetStartAndEnd(from, to);
        EXPECT_EQ(board.GetString(), letters) << from.ToString() << to.ToString();
        EXPECT_EQ(board.start.has_value(), !letters.empty());
    }
}

TEST(GameCore, ARunMadeOfOtherWordsLettersIsRemovedByTradingIdentities) {
    GameCore board = Board({"TAC..", "CATOX"}, "CAT;TACO;X");
    // The upper row has used up CAT's letters in reading order, so the lower C belongs to TACO.
    ASSERT_EQ(board.data(1, 0).no, 1);
    board.GetStartAndEnd({1, 0}, {1, 1});
    int no = 7;
    EXPECT_FALSE(board.CompareString(no));
    // A run that spells no word leaves the number untouched.
    EXPECT_EQ(no, 7);

    board.ClearStartAndEnd();
    board.GetStartAndEnd({1, 0}, {1, 2});
    ASSERT_TRUE(board.CompareString(no));
    board.CheckRemoveWord(no);
    board.RemoveWord();

    EXPECT_EQ(Picture(board), (Rows{"TAC..", "...OX"}));
    // The trade has handed the upper T to TACO, as its first letter, so TACO stays complete after
    // CAT is removed.
    EXPECT_EQ(board.data(0, 0), (Status{u'T', 1, 0}));
    EXPECT_TRUE(board.IsSound());
    EXPECT_TRUE(board.IsRemoved(u"cat"));
    EXPECT_FALSE(board.IsRemoved(u"taco"));
    EXPECT_THROW(board.SearchAndSwap(0, 0, 0, 0), std::logic_error);
}

TEST(GameCore, TwinPalindromesGoOneAtATimeFromEitherEnd) {
    GameCore board = Board({"LEVEL", "LEVEL"}, "LEVEL;LEVEL");
    for (int expected : {0, 1}) {
        // The lower row goes first although its cells belong to word 1: the lower number wins, and
        // the identities are traded to match.
        const int row = 1 - expected;
        board.ClearStartAndEnd();
        board.GetStartAndEnd({row, 4}, {row, 0});
        int no = -1;
        ASSERT_TRUE(board.CompareString(no));
        EXPECT_EQ(no, expected);
        board.CheckRemoveWord(no);
        // Positions follow the finger, here from right to left.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(board.data(row, 4 - k).l, k);
        board.RemoveWord();
        EXPECT_TRUE(board.IsSound());
    }
    EXPECT_TRUE(board.IsWin());
}

TEST(GameCore, LettersFallAndColumnsCloseToTheRight) {
    GameCore board = Board({"A....E.", "B..C...", ".....F.", "...D..."});
    EXPECT_TRUE(board.HasVerticalMove());
    board.GravityVerticalMove();
    EXPECT_EQ(Picture(board), (Rows{".......", ".......", "A..C.E.", "B..D.F."}));
    EXPECT_FALSE(board.HasVerticalMove());
    board.GravityHorizontalMove();
    // Columns close up against the rightmost filled one, so the empty last column stays empty.
    EXPECT_EQ(Picture(board), (Rows{".......", ".......", "...ACE.", "...BDF."}));
}

TEST(GameCore, FindsWordsInEveryDirectionButNotRoundTheEdge) {
    const GameCore board = Board({"TUGO.N", "ONB..O", "EPAXIM"}, "ON;GUT;TOE;MIX;B;NO;GONE");
    EXPECT_EQ(board.FindCanRemove(), (std::vector{true, true, true, true, true, true, false}));
    EXPECT_EQ(board.GetCanRemovePoints(0), (std::vector<Point>{{1, 0}, {1, 1}}));
    // NO can also be read leftwards from {1,1}; the run that starts earlier in reading order is
    // returned.
    EXPECT_EQ(board.GetCanRemovePoints(5), (std::vector<Point>{{0, 5}, {1, 5}}));
    EXPECT_TRUE(board.GetCanRemovePoints(6).empty());
    // A and B are neighbours in row-major order but lie on different rows, so they form no run.
    EXPECT_EQ(Board({"..A", "B.."}, "AB").GetHint(), u"");
    EXPECT_EQ(Board({"DCBA"}, "AC;CD;AB").GetHint(), u"CD");
}

TEST(GameCore, TheItemTargetIsTheWordThatLeavesFewestOthers) {
    EXPECT_EQ(Board({"AC", "DB"}, "AB;CD").GetCanRemoveCount(), -1);
    EXPECT_EQ(Board({"AB", "CD"}, "AB;CD").GetCanRemoveCount(), 0);
    // Taking CD drops A away from B.
    EXPECT_EQ(Board({".AB", "CDX"}, "AB;CD;XY").GetCanRemoveCount(), 1);
}

TEST(GameCore, MeasuresAndCropsThePile) {
    GameCore board = Board({".......", ".......", "....A..", "...BCD."});
    int span = 0;
    int offset = 0;
    EXPECT_EQ(board.HasBottomValue(span, offset), (std::vector{false, false, false, true, true, true, false}));
    // Three empty columns on the left and one on the right give the offset 1 - 3 = -2.
    EXPECT_EQ(std::tuple(span, offset, board.GetHorizontalOffset()), std::tuple(3, -2, -2));
    EXPECT_EQ(std::tuple(board.GetLeftSpace(), board.GetValuesWidth(), board.GetValuesHeight()), std::tuple(3, 3, 2));

    board.CutData(4, 3);
    EXPECT_EQ(Picture(board), (Rows{"....", ".A..", "BCD."}));
    // A size smaller than the pile is raised to the pile's own 3 by 2, so no letter is cut off.
    board.CutData(1, 1);
    EXPECT_EQ(Picture(board), (Rows{".A.", "BCD"}));

    board.ToWin();
    board.HasBottomValue(span, offset);
    EXPECT_EQ(std::tuple(span, offset, board.GetLeftSpace(), board.GetValuesHeight()), std::tuple(0, 0, 3, 0));
    EXPECT_EQ(GameCore().GetLeftSpace(), 0);
}

TEST(GameCore, PushesARowAsideAndPrintsItself) {
    GameCore board = Board({"AB."}, "AB");
    EXPECT_FALSE(board.CanMove(0, 1, Direction::Left));
    ASSERT_TRUE(board.CanMove(0, 1, Direction::Right));
    board.Move(0, 1, Direction::Right);

    const LogCapture log;
    board.DebugPrint();
    EXPECT_TRUE(log.Has("A\t*\tB\n"));
    EXPECT_TRUE(log.Has("0\t*\t1\n"));
}

// Key order and spelling, countLenth included, are compared exactly. The damages further down are
// text replacements, so their fragments must occur here literally.
constexpr std::string_view snapshot =
    R"({"data":[[{"c":"É","no":0,"l":0,"IsEmpty":false},{"c":"ก","no":0,"l":1,"IsEmpty":false},)"
    R"({"c":"\u0000","no":-1,"l":-1,"IsEmpty":true}]],"dataWidth":3,"dataHeight":1,)"
    R"("wordsCount":[{"word":"Éก","no":0}],"words":[{"word":"Éก","no":0}],"points":[],"start":null,"end":null,)"
    R"("wordDatas":null,"level":0,"crossPoint":0,"countLenth":0})";

TEST(Snapshot, HasItsExactFormAndKeepsEveryField) {
    GameCore board = Board({"Éก."}, "Éก");
    EXPECT_EQ(board.ToJson(), snapshot);

    board.GetStartAndEnd({0, 1}, {0, 0});
    board.wordDatas = {{{{0, 0}, {-1, -1}}}};
    board.level = 12;
    board.crossPoint = -1;
    board.countLenth = 2;
    EXPECT_EQ(GameCore::FromJson(board.ToJson()), board);

    const GameCore clone = board.GameClone();
    board.ClearWordDatas();
    board.countLenth = 0;
    EXPECT_EQ(clone, board);
}

TEST(Snapshot, ABrokenBoardReadsAsNone) {
    // Rows with editable false break the form itself, and both readers refuse them; 4294967296 is
    // 2^32 and does not fit a 32-bit level. The others parse but break a rule, such as two cells
    // with one identity, and only FromJsonUnchecked takes them.
    const struct {
        const char* from;
        const char* to;
        bool editable;
    } damages[] = {
        {R"("dataWidth":3)", R"("dataWidth":4)", false},
        {R"(}]],)", R"(}],[]],)", false},
        {R"("c":"É")", R"("c":"")", false},
        {R"("level":0)", R"("level":4294967296)", false},
        {R"("words":)", R"("other":)", false},
        {R"("c":"É")", R"("c":"X")", true},
        {R"("c":"É")", R"("c":"\u0000")", true},
        {R"("c":"ก","no":0,"l":1)", R"("c":"É","no":0,"l":0)", true},
        {R"("l":1)", R"("l":2)", true},
        {R"("no":0)", R"("no":1)", true},
        {R"("wordsCount":[{"word":"Éก","no":0}])", R"("wordsCount":[])", true},
        {R"("points":[])", R"("points":[{"i":5,"j":0}])", true},
    };
    for (const auto& [from, to, editable] : damages) {
        // Replaces each occurrence, so the change of "no":0 renumbers cells and lists alike, and
        // the word's number no longer equals its index.
        const std::string json = ReplaceAll(snapshot, from, to);
        EXPECT_FALSE(GameCore::FromJson(json)) << json;
        EXPECT_EQ(GameCore::FromJsonUnchecked(json).has_value(), editable) << json;
    }
    const std::string deep = R"({"a":)" + std::string(200000, '[') + std::string(200000, ']') + R"(,"b":1})";
    for (const std::string& json : Rows{"", "null", "[]", "{", deep}) EXPECT_FALSE(GameCore::FromJsonUnchecked(json));
}

TEST(Snapshot, WhateverSurvivesRandomDamageCanBePlayed) {
    const std::string json = Board({"DOG.", "CATS"}, "CATS;DOG").ToJson();
    // Digits, JSON punctuation and letters of the words give some damaged texts a chance to be
    // accepted, which the survivor count confirms.
    constexpr std::string_view noise = "0123-9[]{},\"CT";
    Random random(1);
    int survivors = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = json;
        random.Pick(damaged) = random.Pick(noise);
        if (const auto board = GameCore::FromJson(damaged)) {
            ++survivors;
            EXPECT_NE(board->GetCanRemoveCount(), -1) << damaged;
        }
    }
    EXPECT_GT(survivors, 0);
}

}  // namespace
}  // namespace Quillmoor
