/*
 * Takes words off the board and lets the remaining letters settle, working on the selection held
 * in `points`. The run is selected, compared with the remaining words, given the identities of the
 * matched word and then emptied. The vertical fall must come before the sideways one, which judges
 * a column by its bottom cell alone. The shifts end in `Rotate`, which only reorders cells, so a
 * move neither loses nor doubles a letter.
 */
#include "rules/GameCore.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/Unicode.h"

namespace Quillmoor {

// Members are initialized in the order of their declaration, so `wordsCount` copies the parameter
// before `words` moves from it. Declaring them the other way round would leave `wordsCount` with a
// moved-from list.
GameCore::GameCore(Grid data, std::vector<Word> words, int levelNow)
    : data(std::move(data)),
      dataWidth(this->data.Width()),
      dataHeight(this->data.Height()),
      wordsCount(words),
      words(std::move(words)),
      level(levelNow) {}

GameCore GameCore::CreateEmpty(int width, int height, std::vector<Word> words, int levelNow) {
    return {Grid(width, height), std::move(words), levelNow};
}

// The selection and `crossPoint` are copied too, so a caller that selects anew on the clone has to
// clear the selection first.
GameCore GameCore::GameClone() const {
    GameCore clone = *this;
    clone.ClearWordDatas();
    clone.countLenth = 0;
    return clone;
}

// The selection is left alone, and its points may lie outside the new grid until
// `ClearStartAndEnd` is called.
void GameCore::ResetWidthAndHeight(int width, int height) {
    data = Grid(width, height);
    dataWidth = data.Width();
    dataHeight = data.Height();
}

void GameCore::ClearData() {
    std::ranges::fill(data, Status::GetEmpty());
}

// The longer axis decides the direction, and a tie goes to the row. From (2, 1) to (3, 5) the
// cells (2, 1) to (2, 5) are visited. Empty cells and cells off the board are skipped before the
// first letter; after it, the first such cell ends the run.
void GameCore::GetStartAndEnd(Point p1, Point p2) {
    const int rows = std::abs(p1.i - p2.i);
    const int columns = std::abs(p1.j - p2.j);
    const Direction vertical = p1.i < p2.i ? Direction::Down : Direction::Up;
    const Direction horizontal = p1.j < p2.j ? Direction::Right : Direction::Left;

    for (int k = 0; k <= std::max(rows, columns); ++k) {
        const Point cell = Step(p1, rows > columns ? vertical : horizontal, k);
        if (!data.Contains(cell) || data[cell].IsEmpty()) {
            if (start) return;
            continue;
        }
        if (!start) start = cell;
        end = cell;
        points.push_back(cell);
    }
}

void GameCore::ClearStartAndEnd() {
    start.reset();
    end.reset();
    points.clear();
}

std::u16string GameCore::GetString() const {
    std::u16string letters;
    for (Point cell : points) letters += data[cell].c;
    return letters;
}

// Compares in the order of selection, so a run selected from its last letter to its first does not
// match unless it reads the same.
bool GameCore::CompareString(int& no) const {
    const auto match = std::ranges::find(wordsCount, GetString(), &Word::word);
    if (match == wordsCount.end()) return false;
    no = match->no;
    return true;
}

// The selection must spell word `no`. Then the two cells of each trade show the same letter, and
// the identity that is given away still fits its letter. Cells dealt with earlier stay as they
// are, since each later search is for a higher index.
void GameCore::CheckRemoveWord(int no) {
    int l = 0;
    for (Point cell : points) {
        if (data[cell].no != no || data[cell].l != l) SearchAndSwap(cell.i, cell.j, no, l);
        ++l;
    }
}

void GameCore::RemoveWord() {
    // The word is looked up before the cells are emptied, because `GetString` reads the letters
    // from them. Without a match the cells are emptied all the same.
    const auto match = std::ranges::find(wordsCount, GetString(), &Word::word);
    for (Point cell : points) data[cell] = Status::GetEmpty();
    if (match != wordsCount.end()) wordsCount.erase(match);
}

// One pass from the top down is enough: after row i, the letters in rows 0 to i stand without a
// gap on row i. A column A, empty, B, empty becomes empty, A, B, empty at row 1 and empty, empty,
// A, B at row 3.
void GameCore::GravityVerticalMove() {
    for (int i = 1; i < dataHeight; ++i) {
        for (int j = 0; j < dataWidth; ++j) {
            if (data(i, j).IsEmpty() && !data(i - 1, j).IsEmpty()) MoveDown(i, j);
        }
    }
}

bool GameCore::HasVerticalMove() const {
    for (int i = 1; i < dataHeight; ++i) {
        for (int j = 0; j < dataWidth; ++j) {
            if (data(i, j).IsEmpty() && !data(i - 1, j).IsEmpty()) return true;
        }
    }
    return false;
}

void GameCore::GravityHorizontalMove() {
    if (dataHeight == 0) return;
    // One pass is enough: each move brings the whole block on the left up against the next column.
    const int bottom = dataHeight - 1;
    for (int j = 1; j < dataWidth - 1; ++j) {
        // The letter required further right keeps the pile from drifting to the edge. A bottom row
        // A, empty, empty, B closes up in two moves, at j = 1 and j = 2.
        if (data(bottom, j).IsEmpty() && !data(bottom, j - 1).IsEmpty() && HasHorizontalMove(j)) AllMoveRight(j);
    }
}

bool GameCore::HasHorizontalMove(int j) const {
    for (; dataHeight > 0 && j < dataWidth; ++j) {
        if (!data(dataHeight - 1, j).IsEmpty()) return true;
    }
    return false;
}

void GameCore::ToWin() {
    ClearData();
    wordsCount.clear();
}

void GameCore::Swap(int i, int j, int ii, int jj) {
    std::swap(data(i, j), data(ii, jj));
}

void GameCore::SwapDataStatus(int i, int j, int ii, int jj) {
    Swap(i, j, ii, jj);
    // The first swap exchanged whole cells; this one brings the letters back, so that only `no`
    // and `l` have changed places.
    std::swap(data(i, j).c, data(ii, jj).c);
}

void GameCore::SearchAndSwap(int i, int j, int no, int l) {
    for (int ii = 0; ii < dataHeight; ++ii) {
        for (int jj = 0; jj < dataWidth; ++jj) {
            if (data(ii, jj).no == no && data(ii, jj).l == l) return SwapDataStatus(i, j, ii, jj);
        }
    }
    // Trades made earlier in the same run are not undone.
    throw std::logic_error("E");
}

void GameCore::AllMoveRight(int j) {
    // Column j has to be empty, as its cells are put in at column 0.
    for (int i = 0; i < dataHeight; ++i) Rotate({i, j}, Direction::Left, j);
}

void GameCore::AllMoveLeft() {
    for (int i = 0; i < dataHeight; ++i) Move(i, dataWidth - 1, Direction::Left);
}

void GameCore::AllMoveUp() {
    for (int j = 0; j < dataWidth; ++j) Move(dataHeight - 1, j, Direction::Up);
}

// Looks at the cell on the edge, since that is the one `Move` brings in at (i, j). Other
// directions answer true because `Move` does nothing for them.
bool GameCore::CanMove(int i, int j, Direction dir) const {
    switch (dir) {
        case Direction::Left: return data(i, 0).IsEmpty();
        case Direction::Right: return data(i, dataWidth - 1).IsEmpty();
        case Direction::Up: return data(0, j).IsEmpty();
        default: return true;
    }
}

void GameCore::Move(int i, int j, Direction dir) {
    switch (dir) {
        case Direction::Left: return Rotate({i, 0}, Direction::Right, j);
        case Direction::Right: return Rotate({i, dataWidth - 1}, Direction::Left, dataWidth - 1 - j);
        case Direction::Up: return Rotate({0, j}, Direction::Down, i);
        default: return;
    }
}

void GameCore::MoveDown(int i, int j) {
    Rotate({i, j}, Direction::Up, i);
}

// Neither end is checked, so `from` and the cell `distance` steps on must both be on the board.
// Rotating A B C D from the first cell to the right by 2 gives B C A D.
void GameCore::Rotate(Point from, Direction dir, int distance) {
    if (distance <= 0) return;
    const Point step = Step({}, dir);
    // The grid is stored row by row: at width 8, a step down is 8 cells and a step left is -1.
    const int stride = step.i * dataWidth + step.j;
    Status* cell = &data[from];
    const Status moved = *cell;
    for (; distance > 0; --distance, cell += stride) *cell = cell[stride];
    *cell = moved;
}

void GameCore::DebugPrint() const {
    std::string letters;
    std::string indices;
    for (int i = 0; i < dataHeight; ++i) {
        for (int j = 0; j < dataWidth; ++j) {
            const Status& cell = data(i, j);
            const char separator = j + 1 < dataWidth ? '\t' : '\n';
            letters += (cell.IsEmpty() ? "*" : ToUtf8(cell.c)) + separator;
            indices += (cell.l == -1 ? "*" : std::to_string(cell.l)) + separator;
        }
    }
    Log::Info("{}\n", letters);
    Log::Info("{}\n", indices);
}

}  // namespace Quillmoor
