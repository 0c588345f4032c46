/*
 * Runs the board searches and the repair of saved boards on simulated time. A word list goes into
 * a search, the returned board is played by selecting, removing and settling, and later searches
 * start from what remains. A board's words holds the whole list and wordsCount those still to be
 * found, so a word present in words alone counts as found. Searches answer with an optional board
 * and fill in a report on request.
 */
#include <gtest/gtest.h>

#include "Boards.h"
#include "rules/Acceptance.h"
#include "rules/BoardSearch.h"
#include "rules/GameDataAnalysis.h"

namespace Quillmoor {
namespace {

using namespace BoardSearch;

// Searches read their time from this clock, so a budget can be checked in simulated seconds on a
// machine of any speed. A larger tick makes each run cost more of it.
ManualClock Ticking(double tick = ManualClock::forkTick) {
    return ManualClock(DateTime(), tick);
}

/// `count` words with `letters` letters in all.
std::vector<Word> Sized(int count, int letters) {
    std::vector<Word> words;
    // Rounding down hands the remainder to the last words: 18 letters over 4 words give lengths 4,
    // 4, 5 and 5. Each word repeats a letter of its own.
    for (int no = 0; no < count; ++no) words.push_back({std::u16string((letters + no) / count, u'A' + no), no});
    return words;
}

TEST(BoardSearch, TheStartingSizeFitsTheLongestWordAndLeavesATenthFree) {
    // Heights are three quarters of the width, rounded down. Nine tenths of 8 by 6 is 43.2 cells,
    // so 43 letters fit and 44 need 9 by 6; 63 letters are exactly nine tenths of 10 by 7 and
    // still fit.
    const std::array<int, 4> cases[] = {{1, 3, 8, 6}, {1, 12, 12, 9}, {9, 43, 8, 6}, {9, 44, 9, 6}, {12, 63, 10, 7}};
    for (const auto& [count, letters, expectedWidth, expectedHeight] : cases) {
        int width = 0;
        int height = 0;
        EXPECT_EQ(CalculateWidthAndHeight(Sized(count, letters), width, height), letters);
        EXPECT_EQ(std::pair(width, height), std::pair(expectedWidth, expectedHeight)) << letters;
    }
}

TEST(Acceptance, DependsOnTheLevelAndOnWhatRemains) {
    const struct {
        int level, words, letters;
        bool someGone;
        Acceptance rules;
    } cases[] = {
        {3, 4, 18, false, {2, 2, true, 5, INT_MAX, true}},     {99, 9, 49, false, {3, 4, true, 5, INT_MAX, true}},
        {99, 9, 50, false, {3, 6, true, 5, INT_MAX, true}},    {100, 10, 62, false, {3, 7, true, 0, INT_MAX, true}},
        {120, 11, 60, false, {3, 11, true, 0, INT_MAX, true}}, {0, 3, 12, true, {2, 1, false, 0, INT_MAX, false}},
        {0, 4, 20, true, {2, 2, true, 4, 8, false}},           {0, 8, 51, true, {3, 6, true, 8, 9, false}},
        {0, 9, 71, true, {3, 9, true, 9, 10, false}},
    };
    for (const auto& [level, words, letters, someGone, rules] : cases) {
        GameCore board = GameCore::CreateEmpty(8, 6, Sized(words, letters), level);
        // Joining words but not wordsCount marks the extra word as found, and it takes the next
        // free number.
        if (someGone) board.words.push_back({u"GONE", words});
        EXPECT_EQ(Acceptance::For(board), rules) << words << " words of " << letters;
        EXPECT_EQ(Acceptance::For(board, 7).maxRemovable, 7);
    }
}

TEST(BoardSearch, AnAcceptedBoardIsUprightAndTangledAndItsSeedRepeatsIt) {
    const auto words = Words("RIVER;TREE;SKY;STONE;BOAT");
    auto clock = Ticking(1e-6);
    Report report;
    const auto board = AsyncInit(words, 3, Random(4), clock, {}, &report);
    ASSERT_TRUE(report.accepted);
    EXPECT_GE(board->GetValuesWidth(), 5);
    EXPECT_GE(board->GetValuesHeight(), board->GetValuesWidth());
    EXPECT_GE(board->crossPoint, 2);
    EXPECT_LE(std::ranges::count(board->FindCanRemove(), true), 3);
    EXPECT_EQ(std::tuple(board->dataWidth, board->dataHeight, board->GetLeftSpace()), std::tuple(8, 6, 0));
    // The clock has moved on since the first call, so equality shows that the seed settles the
    // result, not the starting time.
    EXPECT_EQ(AsyncInit(words, 3, Random(4), clock, {}), board);
}

TEST(BoardSearch, ANewLevelUsesItsBudgetUnlessNothingCouldBeAccepted) {
    Report report;
    auto clock = Ticking();
    EXPECT_TRUE(AsyncInit(Words("CAT"), 0, Random(1), clock, {}, &report)->IsSound());
    EXPECT_FALSE(report.accepted);
    EXPECT_NEAR(clock.Seconds(), newLevelTime, 0.02);

    EXPECT_TRUE(AsyncInit(Words("CAT;RAINBOW"), 0, Random(1), clock, {}, &report)->IsSound());
    // One run is enough to give up here, where CAT alone went on until newLevelTime was spent.
    EXPECT_EQ(report.runs, 1);

    // Slow runs may yet grow the board.
    auto slow = Ticking(0.02);
    AsyncInit(Words("CAT;RAINBOW"), 0, Random(1), slow, {}, &report);
    EXPECT_GT(slow.Seconds(), newLevelTime);
}

TEST(BoardSearch, ARelayChangesTheLettersOrSpendsItsBudgetTrying) {
    GameCore board = Board({"....", "....", "....", "WORD"}, "WORD;GONE");
    board.wordsCount.pop_back();
    auto clock = Ticking();
    for (int seed = 0; seed < 10; ++seed) {
        EXPECT_FALSE(CompareChars(board.data, *AsyncReset(board, {}, Random(seed), clock, {})));
    }

    board.ToWin();
    const double before = clock.Seconds();
    EXPECT_TRUE(AsyncReset(board, {.maxTime = 0.3f}, Random(1), clock, {})->IsWin());
    EXPECT_NEAR(clock.Seconds() - before, 0.3, 0.02);
}

TEST(BoardSearch, WordsThatWillNotGoInLeaveTheBoardAsItWas) {
    // Six letters fit neither the four columns nor the two rows, so no straight run can hold the
    // word. AsyncReset then returns the settled board, while a failed AsyncRepair below returns
    // nothing.
    const GameCore board = Board({"A.BC", "D.EF"}, "ABCDEF");
    auto clock = Ticking();
    const auto result = AsyncReset(board, {}, Random(1), clock, {});
    EXPECT_EQ(result, GetGameNextStatus(board));
    EXPECT_EQ(Picture(*result), (Rows{".ABC", ".DEF"}));

    // These nearly fill their starting board, and there is time for one attempt only.
    auto hasty = Ticking(3);
    EXPECT_FALSE(AsyncRepair(GameCore::CreateEmpty(1, 1, Sized(9, 48), 0), -1, Random(1), hasty, {}));
}

TEST(BoardSearch, ACancelledSearchAnswersNothing) {
    const CancellationToken token;
    token.Cancel();
    auto clock = Ticking();
    const GameCore board = Board({"CAT"}, "CAT");
    EXPECT_FALSE(AsyncInit(board.words, 0, Random(1), clock, token));
    EXPECT_FALSE(AsyncReset(board, {}, Random(1), clock, token));
    EXPECT_FALSE(AsyncRepair(board, -1, Random(1), clock, token));
}

std::vector<Word> RandomList(Random& random) {
    // Few letters, so that words often turn up by accident among the letters of others.
    constexpr std::u16string_view alphabets[] = {u"ABC", u"AEIRSTLN", u"ÉßÑกขあい한글"};
    const auto alphabet = random.Pick(alphabets);
    // Duplicates can occur, above all with three letters, so a word is told apart by its number,
    // which equals its index.
    std::vector<Word> words(random.Range(1, 13));
    for (int no = 0; no < std::ssize(words); ++no) {
        words[no].no = no;
        for (int left = random.Range(1, 9); left > 0; --left) words[no].word += random.Pick(alphabet);
    }
    return words;
}

// Plays one move in the order the board needs: select, identify, trade identities, remove, clear
// the selection, settle. CompareString may name another word than the wanted one when both have
// the same letters, so the removal uses its answer. A failed ASSERT leaves only this function,
// which is why the caller wraps it in ASSERT_NO_FATAL_FAILURE.
void Take(GameCore& board, int wanted) {
    const auto run = board.GetCanRemovePoints(wanted);
    ASSERT_FALSE(run.empty());
    board.GetStartAndEnd(run.front(), run.back());
    int no = -1;
    ASSERT_TRUE(board.CompareString(no));
    board.CheckRemoveWord(no);
    board.RemoveWord();
    board.ClearStartAndEnd();
    board = GetGameNextStatus(board);
}

TEST(BoardSearch, HundredsOfBoardsArePlayedToTheEnd) {
    Random random(2026);
    auto clock = Ticking();
    int relays = 0;
    for (int level = 0; level < 300; ++level) {
        SCOPED_TRACE(level);
        GameCore board = *AsyncInit(RandomList(random), level, random.Fork(), clock, {});
        for (int moves = 0; !board.IsWin(); ++moves) {
            ASSERT_LT(moves, 100);
            ASSERT_TRUE(board.IsSound() && IsSettled(board)) << board.ToJson();

            int no = board.GetCanRemoveCount();
            // One move in eight relays the board although a word could be taken; -1 means that
            // none can.
            if (no != -1 && random.Below(8) > 0) {
                ASSERT_NO_FATAL_FAILURE(Take(board, no));
                continue;
            }
            no = random.Pick(board.wordsCount).no;
            Report report;
            const GameCore relaid = *AsyncReset(board, {.magnifiterNo = no}, random.Fork(), clock, {}, &report);
            ASSERT_EQ(std::pair(relaid.dataWidth, relaid.dataHeight), std::pair(board.dataWidth, board.dataHeight));
            ASSERT_TRUE(report.runs == 0 || relaid.FindCanRemove()[no]);
            // Playing on from the reloaded copy also proves that FromJson accepts each relaid
            // board.
            board = GameCore::FromJson(relaid.ToJson()).value();
            relays += report.runs > 0;
        }
        EXPECT_EQ(board.GetValuesHeight(), 0);
    }
    // Keeps the test from passing without having exercised the relay.
    EXPECT_GT(relays, 200);
}

/// SUN has been found.
GameDataAnalysis Analyse(std::string_view today, std::vector<bool> flags = {true, true, false}) {
    GameCore saved = Board({"CAT.", "BIRD"}, "BIRD;CAT;SUN");
    // CAT comes before BIRD on purpose, so a position in wordsCount differs from the word's
    // number.
    saved.wordsCount = {saved.words[1], saved.words[0]};
    return {saved, std::move(flags), Words(today)};
}

TEST(GameDataAnalysis, NamesTheRepair) {
    const auto repair = [](const GameDataAnalysis& analysis) -> std::string {
        if (analysis.IsNeedRestart()) return "restart";
        return analysis.IsNeedReset() ? "reset" : analysis.IsNeedReplace() ? "replace" : "none";
    };
    EXPECT_EQ(repair(Analyse("BIRD;CAT;SUN")), "none");
    EXPECT_EQ(repair(Analyse("BIRD;CAT;SUN;SEA")), "restart");
    EXPECT_EQ(repair(Analyse("BIRD;CART;SUN")), "reset");
    EXPECT_EQ(repair(Analyse("BIRD;DOG;SUN")), "replace");
    // A new length matters only for a word still on the board: SUN is gone, so four letters in its
    // place need no relay, unlike CART for CAT.
    EXPECT_EQ(repair(Analyse("BIRD;CAT;MOON")), "replace");
    // Flags that disagree with the board.
    EXPECT_EQ(repair(Analyse("BIRD;CAT", {true, true})), "restart");
    // The flags call CAT found but the board still holds it, and the shorter OX asks for a reset:
    // the board decides.
    EXPECT_EQ(repair(Analyse("BIRD;OX;SUN", {true, false, false})), "reset");
}

TEST(GameDataAnalysis, RewritesOrRelaysTheBoard) {
    auto renamed = Analyse("BIRD;DOG;MOON");
    renamed.ReplaceDatas();
    EXPECT_EQ(Picture(renamed.GetGame()), (Rows{"DOG.", "BIRD"}));
    EXPECT_EQ(renamed.GetGame().wordsCount[0].word, u"DOG");
    EXPECT_TRUE(renamed.GetGame().IsSound());

    auto longer = Analyse("BIRD;CATERPILLAR;SUN");
    longer.ReplaceWords();
    auto clock = Ticking();
    const GameCore board = AsyncRepair(longer.GetGame(), 0, Random(1), clock, {}).value();
    EXPECT_TRUE(board.IsSound() && IsSettled(board));
    // CATERPILLAR sets the width to 11 and so the height to 8. BIRD, number 0, is still last in
    // wordsCount.
    EXPECT_EQ(std::tuple(board.dataWidth, board.dataHeight, board.wordsCount.back().no), std::tuple(11, 8, 0));
    EXPECT_TRUE(board.IsRemoved(u"SUN"));
}

TEST(GameDataAnalysis, BringsItemProgressBackIntoRange) {
    using Progress = std::array<int, 3>;
    // The first number names a word still on the board, or is -1 for none. SUN's 2, the unknown 3
    // and -2 reset all three values. Otherwise both counts stop one short of the word's length:
    // BIRD caps 5 at 3, CAT caps 3 at 2.
    const std::pair<Progress, Progress> cases[] = {
        {{-1, 9, 9}, {-1, 9, 9}}, {{2, 1, 1}, {-1, 0, 0}}, {{3, 1, 1}, {-1, 0, 0}},
        {{-2, 1, 1}, {-1, 0, 0}}, {{0, 2, 5}, {0, 2, 3}},  {{1, 3, 0}, {1, 2, 0}},
    };
    for (auto [saved, expected] : cases) {
        Analyse("BIRD;CAT;SUN").GetItemUseCount(saved[0], saved[1], saved[2]);
        EXPECT_EQ(saved, expected);
    }
}

}  // namespace
}  // namespace Quillmoor
