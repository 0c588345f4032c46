/*
 * Decides how strict a search for a layout is, and tests a finished layout against that. `For`
 * picks the limits from the word and letter counts, by one set of rules for a full board and
 * another once words are gone. `Holds` then measures the pile. It reads `crossPoint`, which a
 * successful attempt of the generator sets, so call it after one, with the generator of the same
 * board.
 */
#include "rules/Acceptance.h"

namespace Quillmoor {
namespace {

Acceptance ForAllWords(int level, int words, int letters) {
    Acceptance rules{.upright = true, .minWidth = letters <= 50 ? 5 : 0, .variedLengths = true};
    if (level < 100) {
        // Integer division rounds down: 7 words need 3 cross points, and 12 words of 60 letters
        // need 9.
        rules.minCrossPoint = letters < 50 || words < 9 ? words / 2 : words * 3 / 4;
    } else {
        rules.minCrossPoint = letters >= 60 && words > 10 ? words : words * 3 / 4;
    }
    return rules;
}

Acceptance ForSomeWords(int words, int letters) {
    if (words <= 3) return {.minCrossPoint = words / 2};

    Acceptance rules{.minCrossPoint = words, .upright = true, .minWidth = 4, .maxWidth = 8};
    // Five words need 3 (15 / 4) and eight need 6; from nine on it is one per word.
    if (words <= 8) rules.minCrossPoint = words == 4 ? 2 : words * 3 / 4;
    if (letters > 50) {
        rules.minWidth = letters <= 70 ? 8 : 9;
        rules.maxWidth = rules.minWidth + 1;
    }
    return rules;
}

}  // namespace

Acceptance Acceptance::For(const GameCore& board, int maxCount) {
    const int words = static_cast<int>(board.wordsCount.size());
    const int letters = CountLetters(board.wordsCount);
    Acceptance rules =
        words == std::ssize(board.words) ? ForAllWords(board.level, words, letters) : ForSomeWords(words, letters);
    const int usualCount = words > 4 ? 3 : 2;
    rules.maxRemovable = maxCount != 0 ? maxCount : usualCount;
    return rules;
}

bool Acceptance::CanBeUpright(const GameCore& board) {
    // An upright pile fits a square of the board's height. A longer word has to lie flat, and so sticks out of it.
    const int side = board.dataHeight;
    return CountLetters(board.wordsCount) <= side * side &&
           std::ranges::all_of(board.wordsCount, [&](const Word& word) { return word.Length() <= side; });
}

bool Acceptance::Holds(const GameCore& board, const BoardGenerator& generator) const {
    const int width = board.GetValuesWidth();
    const int height = board.GetValuesHeight();
    // A pile 6 wide passes with 6 to 8 rows and fails with 5 or 9.
    if (upright && (height < width || height > width + 2)) return false;
    if (width < minWidth || width > maxWidth || board.crossPoint < minCrossPoint) return false;

    const std::vector<bool> removable = board.FindCanRemove();
    return std::ranges::count(removable, true) <= maxRemovable &&
           (!variedLengths || generator.CheckCanRemoves(removable));
}

}  // namespace Quillmoor
