/*
 * Turns text pictures into boards and back, so that tests can state positions as rows of letters.
 */
#include "Boards.h"

#include "base/Strings.h"
#include "base/Unicode.h"

namespace Quillmoor {

std::vector<Word> Words(std::string_view line) {
    std::vector<Word> words;
    for (auto text : Split(line, ";", EmptyPieces::Drop)) words.push_back({ToUtf16(text), int(words.size())});
    return words;
}

GameCore Board(const Rows& rows, std::string_view words) {
    GameCore board = GameCore::CreateEmpty(LetterCount(rows[0]), int(rows.size()), Words(words), 0);
    std::vector<Word> unclaimed = board.words;
    auto cell = board.data.begin();
    for (char16_t letter : ToUtf16(Join(rows, ""))) {
        // A letter that no word claims keeps its default identity, which lets pictures be used
        // without a word list.
        if (letter != u'.') cell->c = letter;
        for (Word& word : unclaimed) {
            const auto l = word.word.find(letter);
            if (l == word.word.npos) continue;
            *cell = {letter, word.no, int(l)};
            // Overwriting the claimed letter keeps the later positions unchanged and makes a
            // second L in LEVEL find index 4 instead of 0 again.
            word.word[l] = 0;
            break;
        }
        ++cell;
    }
    return board;
}

Rows Picture(const GameCore& board) {
    Rows rows(board.dataHeight);
    for (int i = 0; i < board.dataHeight; ++i) {
        for (const Status& cell : board.data.Row(i)) rows[i] += cell.IsEmpty() ? "." : ToUtf8(cell.c);
    }
    return rows;
}

bool IsSettled(const GameCore& board) {
    int span = 0;
    int offset = 0;
    board.HasBottomValue(span, offset);
    return !board.HasVerticalMove() && span == board.GetValuesWidth();
}

}  // namespace Quillmoor
