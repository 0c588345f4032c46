#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Direction.h"
#include "rules/Grid.h"
#include "rules/Word.h"

namespace Quillmoor {

/// The board of one level: its letters, its words, the selection and the rules that act on them. A plain value.
///
/// Any straight run that spells a remaining word may be taken, whichever words its letters were laid for. So each
/// cell carries an identity, and a removal first trades identities until the run holds exactly those of its word.
class GameCore {
public:
    /// The generator lays up to this many words of different lengths last.
    static constexpr int distinctLengthGroupSize = 3;

    struct Run {
        Point first;
        Direction direction;
    };

    Grid data;
    int dataWidth = 0;
    int dataHeight = 0;
    /// The words still on the board, in the order in which they were laid.
    std::vector<Word> wordsCount;
    /// All words of the level, in the order in which they were laid.
    std::vector<Word> words;
    /// The selected run.
    std::vector<Point> points;
    std::optional<Point> start;
    std::optional<Point> end;
    /// The generator's memory: by word number, the cell in which each letter was last seen.
    std::optional<std::vector<std::vector<Point>>> wordDatas;
    int level = 0;
    /// How often laying a word pushed the letters of earlier words apart.
    int crossPoint = 0;
    /// How many words of different lengths were laid last.
    int countLenth = 0;

    GameCore() = default;
    GameCore(Grid data, std::vector<Word> words, int levelNow);
    static GameCore CreateEmpty(int width, int height, std::vector<Word> words, int levelNow);

    /// A copy without the generator's `wordDatas` and `countLenth`.
    GameCore GameClone() const;
    Grid DataClone() const { return data; }
    /// Replaces the grid by an empty one.
    void ResetWidthAndHeight(int width, int height);
    void ClearWordDatas() { wordDatas.reset(); }
    void ClearData();

    bool operator==(const GameCore&) const = default;

    // The snapshot: the form of a saved level and of a preset board.

    std::string ToJson() const;
    /// Nothing for bad JSON, and for a board that is not `IsSound`.
    static std::optional<GameCore> FromJson(std::string_view json);
    /// For unfinished presets: any rectangular grid is taken, whatever its cells hold.
    static std::optional<GameCore> FromJsonUnchecked(std::string_view json);
    /// Whether sizes and numbers are in range, and the cells hold each letter of each remaining word exactly once.
    bool IsSound() const;

    // Taking a word: `GetStartAndEnd`, `CompareString`, `CheckRemoveWord`, `RemoveWord`, then both gravities.

    /// Selects the straight run of letters from `p1` towards `p2`. It adds to the selection: clear that first.
    void GetStartAndEnd(Point p1, Point p2);
    void ClearStartAndEnd();
    std::vector<Point> GetSelectPoints() const { return points; }
    std::u16string GetString() const;
    /// Whether the selection spells a remaining word; only then is `no` set, to that word's number.
    bool CompareString(int& no) const;
    /// Gives the selected cells the identities of word `no`.
    void CheckRemoveWord(int no);
    /// Empties the selected cells and strikes their word off. The selection stays.
    void RemoveWord();

    void GravityVerticalMove();
    bool HasVerticalMove() const;
    /// Closes empty columns by moving the letters on their left to the right.
    void GravityHorizontalMove();
    /// Whether the bottom row has a letter in column `j` or right of it.
    bool HasHorizontalMove(int j) const;

    bool IsWin() const { return wordsCount.empty(); }
    void ToWin();

    // What can be taken.

    /// By word number: whether the word remains and reads straight somewhere.
    std::vector<bool> FindCanRemove() const;
    /// The removable word with the lowest number, or "".
    std::u16string GetHint() const;
    /// The first run that spells remaining word `no`, from its first letter on; empty when there is none.
    std::vector<Point> GetCanRemovePoints(int no) const;
    /// The number of the word whose removal leaves the fewest removable words, or -1: the target of the items.
    int GetCanRemoveCount() const;
    /// Whether `s`, from its second letter on, continues from cell (i, j) in that direction.
    bool SearchCompare(int i, int j, std::u16string_view s, Direction dir) const;
    /// Where `text` first reads straight: from the top left on, trying left, right, up and down at each cell.
    std::optional<Run> FindRun(std::u16string_view text) const;

    /// "" when there is no such word.
    std::u16string GetWord(int no) const;
    /// -1 when there is no such word.
    int GetWordNo(std::u16string_view w) const;
    /// Whether `w`, in upper case, is none of the remaining words.
    bool IsRemoved(std::u16string_view w) const;

    // Measures of the pile of letters.

    /// The empty bottom cells before the first letter.
    int GetLeftSpace() const;
    /// The letters in the bottom row.
    int GetLetterHorizontalLength() const;
    int GetValuesWidth() const { return GetLetterHorizontalLength(); }
    /// The rows that hold a letter.
    int GetLetterVerticalLength() const;
    /// The rows from the topmost letter down to the floor.
    int GetValuesHeight() const;
    /// The bottom row's right margin minus its left margin.
    int GetHorizontalOffset() const;
    /// By column: whether its bottom cell holds a letter. `p` is the span of those columns, `o` right margin minus
    /// left.
    std::vector<bool> HasBottomValue(int& p, int& o) const;
    int GetHeight() const { return dataHeight; }
    int GetWidth() const { return dataWidth; }
    /// Crops a settled board to its letters, which end up at the bottom left.
    void CutData(int minWidth, int minHeight);

    // Moving cells. A row or column is rotated: the cell that drops off one end comes in at the other.

    void Swap(int i, int j, int ii, int jj);
    /// Exchanges the identities and leaves the letters.
    void SwapDataStatus(int i, int j, int ii, int jj);
    /// Gives cell (i, j) the identity (no, l) in exchange for its own. Throws `std::logic_error` when no cell has it.
    void SearchAndSwap(int i, int j, int no, int l);
    /// Columns 0 to j - 1 move right.
    void AllMoveRight(int j);
    void AllMoveLeft();
    void AllMoveUp();
    /// Whether `Move` would rotate an empty cell into (i, j).
    bool CanMove(int i, int j, Direction dir) const;
    /// Pushes cell (i, j) and the cells beyond it one step left, right or up.
    void Move(int i, int j, Direction dir);
    /// The cells above (i, j) move down.
    void MoveDown(int i, int j);

    /// Logs the letters, then the letter indices.
    void DebugPrint() const;

private:
    /// Takes the cell at `from` out and puts it in `distance` cells further on; the cells between close up.
    void Rotate(Point from, Direction dir, int distance);
};

}  // namespace Quillmoor
