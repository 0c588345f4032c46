/*
 * Finds the places where a word can go on the board and writes it there, pushing letters already
 * laid out of its way. The Get methods answer the possible rows or columns for a length, and the
 * Insert methods rely on those answers: they do not test for room, and with another place letters
 * could be overwritten. The answers are views of member buffers, so a later Get call that fills
 * the same buffer replaces them.
 */
#include "rules/BoardGenerator.h"

namespace Quillmoor {
namespace {

/// Identities count along the word itself, also when it lies reversed.
Status Letter(std::u16string_view s, int no, int k, bool forwards) {
    // `s` is the text as it is laid, from left to right or from the top down. With three letters
    // and `forwards` false, the cell at k = 0 gets index 2, the word's last letter.
    return {s[k], no, forwards ? k : static_cast<int>(s.size()) - 1 - k};
}

}  // namespace

void BoardGenerator::InsertHorizontal(std::u16string_view s, int no, int i, int j, bool flag) {
    for (int k = 0; k < std::ssize(s); ++k) {
        // The column's top cell is rotated into row i and then overwritten, so it must be empty,
        // which `HasRoom(j, 1)` has established.
        board.Move(i, j + k, Direction::Up);
        board.data(i, j + k) = Letter(s, no, k, flag);
    }
}

void BoardGenerator::InsertVertical(std::u16string_view s, int no, int i, int j, bool flag) {
    const int lastRow = i + static_cast<int>(s.size()) - 1;
    if (!board.data(lastRow, j).IsEmpty()) {
        // Opens a gap in column j by pushing columns 1 to j one step left, from `lastRow` up to
        // the top. Column 0 must be empty in these rows, because its cells come in at j and the
        // word overwrites the lower ones.
        for (int row = lastRow; row >= 0; --row) board.Move(row, j, Direction::Left);
    }
    for (int k = 0; k < std::ssize(s); ++k) board.data(i + k, j) = Letter(s, no, k, flag);
}

void BoardGenerator::InsertVerticalWithMoveUp(std::u16string_view s, int no, int i, int j, bool flag) {
    const int length = static_cast<int>(s.size());
    // Goes from the top down so that each cell is read before it is overwritten. With length 3 and
    // i = 5, rows 3 to 5 move to rows 0 to 2, and the word takes rows 3 to 5.
    for (int row = length; row <= i; ++row) board.data(row - length, j) = board.data(row, j);
    for (int k = 0; k < length; ++k) board.data(i - length + 1 + k, j) = Letter(s, no, k, flag);
}

std::span<int> BoardGenerator::GetInsertHorizontalJs(int length, int i) {
    spots.clear();
    if (board.dataWidth < length) return spots;

    const bool onFloor = i == board.dataHeight - 1;
    int from = 0;
    int to = board.dataWidth;
    if (onFloor) {
        const int left = board.GetLeftSpace();
        if (left == board.dataWidth) return spots = {(board.dataWidth - length + 1) / 2};
        // On the floor the word must at least touch the pile. With letters in columns 3 and 4 of 8
        // and length 2, columns 1 to 6 are searched, which gives the starts 1 to 5.
        from = std::max(from, left - length);
        to = std::min(to, left + board.GetValuesWidth() + length);
    }

    int usableInARow = 0;
    // Stops as soon as the columns left, together with the current run, can no longer hold the
    // word.
    for (int j = from; to - j + usableInARow >= length && j < to; ++j) {
        const bool usable = HasRoom(j, 1) && (onFloor || (!board.data(i + 1, j).IsEmpty() && CheckNextRow(i + 1, j)));
        usableInARow = usable ? usableInARow + 1 : 0;
        if (usableInARow >= length) spots.push_back(j - length + 1);
    }
    return spots;
}

// False when the word at (i, j) lies whole in row i, so that no other word is laid flat on top of
// it. Two neighbouring cells of a four-letter word still answer true.
bool BoardGenerator::CheckNextRow(int i, int j) const {
    const int no = board.data(i, j).no;
    if (no < 0) return true;
    int left = j;
    int right = j;
    while (left > 0 && board.data(i, left - 1).no == no) --left;
    while (right + 1 < board.dataWidth && board.data(i, right + 1).no == no) ++right;
    return right - left + 1 != std::ssize(entries[no].word);
}

std::span<int> BoardGenerator::GetInsertVerticalWithMoveUpJs(int length, std::span<const int> column) {
    // Has a buffer of its own, so the columns outlive a call of `GetInsertVerticalWithMoveUpIs`,
    // which refills `spots`.
    roomyColumns.clear();
    for (int j : column) {
        if (HasRoom(j, length)) roomyColumns.push_back(j);
    }
    return roomyColumns;
}

std::span<int> BoardGenerator::GetInsertVerticalWithMoveUpIs(int length, int j) {
    spots.clear();
    if (!HasRoom(j, length)) return spots;
    // Each letter of the column may become the one that the word lifts, from the floor up to the
    // topmost.
    for (int i = board.dataHeight - 1; i >= 0 && !board.data(i, j).IsEmpty(); --i) spots.push_back(i);
    return spots;
}

std::span<int> BoardGenerator::GetInsertVerticalIs(int length, int j) {
    spots.clear();
    if (!HasRoom(0, length)) return spots;

    int top = board.dataHeight;
    while (top > 0 && !board.data(top - 1, j).IsEmpty()) --top;
    // At most two rows pass: on top of the column's letters, or on the floor. With height 6,
    // length 3 and the topmost letter in row 4, these are i = 1 and i = 3, while i = 2 would end
    // inside the pile.
    for (int i = std::max(0, top - length); i + length <= board.dataHeight; ++i) {
        if (HasRoom(0, i + length) && CheckInsertVerticalStart(i, j, length)) spots.push_back(i);
    }
    return spots;
}

bool BoardGenerator::CheckInsertVerticalStart(int i, int j, int length) const {
    return i + length == board.dataHeight || board.data(i + length - 1, j).IsEmpty();
}

void BoardGenerator::FindBottomLetterColumns() {
    letterColumns.clear();
    for (int j = 0; j < board.dataWidth; ++j) {
        if (!board.data(board.dataHeight - 1, j).IsEmpty()) letterColumns.push_back(j);
    }
}

/// Whether the top `cells` cells of column j are empty. Letters never hang in the air here, so the lowest one tells.
bool BoardGenerator::HasRoom(int j, int cells) const {
    return cells <= board.dataHeight && (cells <= 0 || board.data(cells - 1, j).IsEmpty());
}

}  // namespace Quillmoor
