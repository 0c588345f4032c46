/*
 * Finds out which remaining words read straight on the board, and which removal would leave the
 * fewest others. The answers about removable words rest on `FindRun`, which compares letters and
 * ignores identities, so a run may borrow the letters of other words. The board itself is not
 * changed: removals are tried out on clones.
 */
#include <climits>

#include "base/Unicode.h"
#include "rules/GameCore.h"

namespace Quillmoor {

// The first letter is not compared, so the caller must have matched it at (i, j).
bool GameCore::SearchCompare(int i, int j, std::u16string_view s, Direction dir) const {
    const int length = static_cast<int>(s.size());
    if (length < 2) return true;
    const Point step = Step({}, dir);
    // With (i, j) on the board, testing the far end covers all the cells between.
    if (!data.Contains({i + step.i * (length - 1), j + step.j * (length - 1)})) return false;
    for (int k = 1; k < length; ++k) {
        if (data(i + step.i * k, j + step.j * k).c != s[k]) return false;
    }
    return true;
}

std::optional<GameCore::Run> GameCore::FindRun(std::u16string_view text) const {
    if (text.empty()) return std::nullopt;
    const auto cells = data.begin();
    const int last = dataWidth * dataHeight - 1;
    for (int index = 0; index <= last; ++index) {
        if (cells[index].c != text[0]) continue;

        // The generator spends much of its time here, so a rough look round, free of branches, comes first.
        if (text.size() > 1) {
            // Clamping keeps the reads inside the grid. A neighbour may be a false one: at width
            // 8, the cell before index 8 is the end of the row above. That costs only a vain
            // `SearchCompare`, and no real neighbour is missed.
            const auto seconds = [&](int offset) {
                return int{cells[std::clamp(index + offset, 0, last)].c == text[1]};
            };
            if (seconds(-1) + seconds(1) + seconds(-dataWidth) + seconds(dataWidth) == 0) continue;
        }
        const Point first{index / dataWidth, index % dataWidth};
        for (Direction dir : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
            if (SearchCompare(first.i, first.j, text, dir)) return Run{first, dir};
        }
    }
    return std::nullopt;
}

std::vector<bool> GameCore::FindCanRemove() const {
    std::vector<bool> canRemove(words.size());
    // The result is indexed by word number, so words already taken stay false. A number outside
    // `words` makes `at` throw.
    for (const Word& word : wordsCount) canRemove.at(word.no) = FindRun(word.word).has_value();
    return canRemove;
}

std::u16string GameCore::GetHint() const {
    const std::vector<bool> canRemove = FindCanRemove();
    for (int no = 0; no < std::ssize(canRemove); ++no) {
        if (canRemove[no]) return GetWord(no);
    }
    return {};
}

std::vector<Point> GameCore::GetCanRemovePoints(int no) const {
    const auto word = std::ranges::find(wordsCount, no, &Word::no);
    if (word == wordsCount.end()) return {};

    std::vector<Point> cells;
    if (const auto run = FindRun(word->word)) {
        for (int k = 0; k < word->Length(); ++k) cells.push_back(Step(run->first, run->direction, k));
    }
    return cells;
}

// Plays the removal of each removable word through to the settled board and counts what can be
// taken then. A tie goes to the lowest number: if words 2, 5 and 6 leave 3, 1 and 1, the answer is
// 5.
int GameCore::GetCanRemoveCount() const {
    int target = -1;
    std::ptrdiff_t fewest = INT_MAX;
    for (int no = 0; no < std::ssize(words); ++no) {
        const std::vector<Point> run = GetCanRemovePoints(no);
        if (run.empty()) continue;

        GameCore trial = GameClone();
        // The clone brings the current selection along, and `GetStartAndEnd` would add to it.
        trial.ClearStartAndEnd();
        trial.GetStartAndEnd(run.front(), run.back());
        trial.CheckRemoveWord(no);
        trial.RemoveWord();
        trial.GravityVerticalMove();
        trial.GravityHorizontalMove();

        const auto left = std::ranges::count(trial.FindCanRemove(), true);
        if (left < fewest) {
            fewest = left;
            target = no;
        }
    }
    return target;
}

std::u16string GameCore::GetWord(int no) const {
    // `words` is in laying order, so a number is not an index into it. Words already taken are
    // found too.
    const auto word = std::ranges::find(words, no, &Word::no);
    return word == words.end() ? std::u16string() : word->word;
}

// The spelling must match exactly, case included, as nothing is converted here.
int GameCore::GetWordNo(std::u16string_view w) const {
    const auto word = std::ranges::find(words, w, &Word::word);
    return word == words.end() ? -1 : word->no;
}

// Also true for a text that was never a word of this level.
bool GameCore::IsRemoved(std::u16string_view w) const {
    return std::ranges::find(wordsCount, ToUpper(w), &Word::word) == wordsCount.end();
}

}  // namespace Quillmoor
