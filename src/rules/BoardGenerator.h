#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Cancellation.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "rules/GameCore.h"

namespace Quillmoor {

struct GameProbability {
    /// A draw above this pushes a vertical word into a column rather than standing it up.
    static constexpr double probability = 0.5;
};

/// Lays words into a board one by one, each straight, later ones pushed into and under earlier ones.
/// A word that fits nowhere throws the attempt away. Attempts reuse their buffers, for there are thousands of them.
class BoardGenerator {
public:
    /// A run on a board that may not grow fails after this many seconds without a layout.
    static constexpr double giveUpTime = 2;
    /// Words lie reversed only from this level index on.
    static constexpr int firstReversedLevel = 10;

    BoardGenerator(GameCore& board, Random& random, Clock& clock, CancellationToken token = {});

    /// Lays all words: word `no` last (-1 for none), each reversed with chance `counter`. With a `resizeAspectRatio`
    /// above 0 the board grows towards that height/width after every `limitTime` seconds of failing.
    /// False, with the grid left empty, when the run was cancelled or gave up.
    [[nodiscard]] bool InsertWords(int no, double counter, double resizeAspectRatio, double limitTime);
    /// The same for the remaining words, without growth.
    [[nodiscard]] bool ResetWords(int no, double counter);

    /// Shuffles all words so that they end in up to three of different lengths, and then word `no`.
    void RandomWords(int no);
    /// The same for the remaining words.
    void ResetRandomWords(int no);

    static std::u16string GetCounterString(std::u16string_view s);

    // Placements of text `s` as word `no`; `flag` is false when `s` is the word reversed.

    /// In row i from column j on, lifting what stood there.
    void InsertHorizontal(std::u16string_view s, int no, int i, int j, bool flag);
    /// In column j from row i down. When that is taken, it and the columns before it move left.
    void InsertVertical(std::u16string_view s, int no, int i, int j, bool flag);
    /// In column j, ending in row i, lifting the letter that stood there.
    void InsertVerticalWithMoveUp(std::u16string_view s, int no, int i, int j, bool flag);

    // Where a word fits. An answer lasts until the next question of its kind.

    std::span<int> GetInsertHorizontalJs(int length, int i);
    std::span<int> GetInsertVerticalWithMoveUpJs(int length, std::span<const int> column);
    std::span<int> GetInsertVerticalWithMoveUpIs(int length, int j);
    std::span<int> GetInsertVerticalIs(int length, int j);
    /// False when the letter belongs to a word that lies whole in its row: nothing is laid flat on such a word.
    bool CheckNextRow(int i, int j) const;
    bool CheckInsertVerticalStart(int i, int j, int length) const;

    /// Notes in the board's `wordDatas` where each letter now is.
    void RefreshWordDatas();
    /// How far the letters of word `no` have been pushed apart.
    int CalculateCross(int no) const;
    /// Whether the removable words differ enough in length.
    bool CheckCanRemoves(const std::vector<bool>& canRemoves) const;

private:
    /// A word as it is about to be laid.
    struct Piece {
        std::u16string_view text;
        int no;
        bool forwards;

        int Length() const { return static_cast<int>(text.size()); }
    };

    struct Entry {
        std::u16string word;
        std::u16string reversed;
        std::uint64_t letters = 0;
        int scatter = 0;
        /// Where the word last read straight in this attempt.
        std::optional<GameCore::Run> lastRun;
    };

    struct RowStarts {
        bool known = false;
        std::vector<int> columns;
    };

    int Arrange(std::vector<Word>& order, int no);
    bool Attempt(double counter);
    void Survey(int length);
    bool Place(const Word& word, double counter);
    bool PlaceHorizontalFirst(Piece piece);
    bool PlaceVerticalFirst(Piece piece);
    bool TryHorizontal(Piece piece);
    bool TryPushIn(Piece piece);
    bool TryVertical(Piece piece, std::span<int> columns);
    void FindBottomLetterColumns();
    bool HasRoom(int j, int cells) const;
    bool HasTooManyRemovable(int position);
    bool ReadsAlong(GameCore::Run run, std::u16string_view text) const;
    /// After the word at this position of the order was laid or taken back.
    int SpreadChange(int position);
    bool WordDatasFit() const;

    GameCore& board;
    Random& random;
    Clock& clock;
    CancellationToken token;

    /// By word number.
    std::vector<Entry> entries;
    double horizontalChance = 0.5;
    std::uint64_t laidLetters = 0;

    // The board as the word in hand found it.
    Grid before;
    std::vector<int> letterColumns;
    std::vector<int> roomyColumns;
    std::vector<RowStarts> rowStarts;

    // Scratch space.
    std::vector<int> spots;
    std::vector<int> unsure;
};

}  // namespace Quillmoor
