#include <climits>

#include "base/Unicode.h"
#include "rules/GameCore.h"

namespace Quillmoor {

bool GameCore::SearchCompare(int i, int j, std::u16string_view s, Direction dir) const {
    const int length = static_cast<int>(s.size());
    if (length < 2) return true;
    if (!data.Contains(Step({i, j}, dir, length - 1))) return false;
    for (int k = 1; k < length; ++k) {
        if (data[Step({i, j}, dir, k)].c != s[k]) return false;
    }
    return true;
}

Direction GameCore::FindDirection(int i, int j, std::u16string_view s) const {
    for (Direction dir : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
        if (SearchCompare(i, j, s, dir)) return dir;
    }
    return Direction::None;
}

std::vector<Point> GameCore::FindRun(std::u16string_view text) const {
    if (text.empty()) return {};
    for (int i = 0; i < dataHeight; ++i) {
        for (int j = 0; j < dataWidth; ++j) {
            if (data(i, j).c != text[0]) continue;
            const Direction dir = FindDirection(i, j, text);
            if (dir == Direction::None) continue;

            std::vector<Point> run(text.size());
            for (int k = 0; k < std::ssize(run); ++k) run[k] = Step({i, j}, dir, k);
            return run;
        }
    }
    return {};
}

std::vector<bool> GameCore::FindCanRemove() const {
    std::vector<bool> canRemove(words.size());
    for (const Word& word : wordsCount) canRemove.at(word.no) = !FindRun(word.word).empty();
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
    return word == wordsCount.end() ? std::vector<Point>() : FindRun(word->word);
}

int GameCore::GetCanRemoveCount() const {
    int target = -1;
    std::ptrdiff_t fewest = INT_MAX;
    for (int no = 0; no < std::ssize(words); ++no) {
        const std::vector<Point> run = GetCanRemovePoints(no);
        if (run.empty()) continue;

        GameCore trial = GameClone();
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
    const auto word = std::ranges::find(words, no, &Word::no);
    return word == words.end() ? std::u16string() : word->word;
}

int GameCore::GetWordNo(std::u16string_view w) const {
    const auto word = std::ranges::find(words, w, &Word::word);
    return word == words.end() ? -1 : word->no;
}

bool GameCore::IsRemoved(std::u16string_view w) const {
    return std::ranges::find(wordsCount, ToUpper(w), &Word::word) == wordsCount.end();
}

}  // namespace Quillmoor
