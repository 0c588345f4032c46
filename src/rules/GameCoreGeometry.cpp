/*
 * Measures where the letters lie on the board and trims the board to them. The horizontal measures
 * read only the bottom row, while the vertical ones scan rows from the top. CutData combines both:
 * it fixes the new size first, shifts the letters, then copies the kept corner into a smaller
 * grid.
 */
#include "rules/GameCore.h"

namespace Quillmoor {
namespace {

std::span<const Status> BottomRow(const Grid& grid) {
    return grid.Height() > 0 ? grid.Row(grid.Height() - 1) : std::span<const Status>();
}

bool HasLetter(std::span<const Status> row) {
    return !std::ranges::all_of(row, &Status::IsEmpty);
}

}  // namespace

int GameCore::GetLeftSpace() const {
    const auto row = BottomRow(data);
    return static_cast<int>(std::ranges::find_if_not(row, &Status::IsEmpty) - row.begin());
}

int GameCore::GetLetterHorizontalLength() const {
    return static_cast<int>(std::ranges::count(BottomRow(data), false, &Status::IsEmpty));
}

int GameCore::GetLetterVerticalLength() const {
    int rows = 0;
    for (int i = 0; i < dataHeight; ++i) rows += HasLetter(data.Row(i));
    return rows;
}

// Rows above the topmost letter are left out, and a board without letters gives 0.
int GameCore::GetValuesHeight() const {
    int top = 0;
    while (top < dataHeight && !HasLetter(data.Row(top))) ++top;
    return dataHeight - top;
}

// With 10 columns, 2 empty on the left and 5 letters, the right side has 3 and the result is 1.
int GameCore::GetHorizontalOffset() const {
    const int left = GetLeftSpace();
    const int right = dataWidth - left - GetLetterHorizontalLength();
    return right - left;
}

std::vector<bool> GameCore::HasBottomValue(int& p, int& o) const {
    std::vector<bool> hasLetter;
    int last = -1;
    for (const Status& cell : BottomRow(data)) {
        if (!cell.IsEmpty()) last = static_cast<int>(hasLetter.size());
        hasLetter.push_back(!cell.IsEmpty());
    }
    const int first = GetLeftSpace();
    // Letters in columns 2 to 4 of 8 give p = 3 and o = 8 - 1 - 4 - 2 = 1.
    p = last < 0 ? 0 : last - first + 1;
    o = last < 0 ? 0 : dataWidth - 1 - last - first;
    return hasLetter;
}

void GameCore::CutData(int minWidth, int minHeight) {
    const int width = std::min(std::max(GetLetterHorizontalLength(), minWidth), dataWidth);
    const int height = std::min(std::max(GetLetterVerticalLength(), minHeight), dataHeight);
    for (int left = GetLeftSpace(); left > 0; --left) AllMoveLeft();
    for (int above = dataHeight - height; above > 0; --above) AllMoveUp();

    // The old cells must be moved out before the resize, because the copy below still reads them.
    const Grid whole = std::move(data);
    ResetWidthAndHeight(width, height);
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) data(i, j) = whole(i, j);
    }
}

}  // namespace Quillmoor
