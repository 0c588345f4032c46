#pragma once

#include <vector>

#include "rules/GameCore.h"

namespace Quillmoor {

/// Compares a saved board with the level's words as they are today, and mends it.
/// Ask `IsNeedRestart`, `IsNeedReset` and `IsNeedReplace` in this order; the first that holds names the repair.
class GameDataAnalysis {
public:
    /// `complete` tells, by word number, which words still had letters on the saved board.
    GameDataAnalysis(GameCore game, std::vector<bool> complete, std::vector<Word> words);

    /// The number of words has changed: the level must start afresh.
    bool IsNeedRestart() const;
    /// A remaining word has changed its length: `ReplaceWords`, then `BoardSearch::AsyncRepair`.
    bool IsNeedReset() const;
    /// A word has changed its text: `ReplaceDatas`.
    bool IsNeedReplace() const;

    /// Puts today's words into the board's lists, in the saved order.
    void ReplaceWords();
    /// Replaces the words and rewrites the letters where they lie.
    void ReplaceDatas();
    const GameCore& GetGame() const { return game; }

    /// Drops an item target that has left the board, and keeps one letter of any other hidden.
    void GetItemUseCount(int& no, int& mCount, int& hCount) const;

private:
    const Word* Current(int no) const;
    bool IsFlagged(int no) const;

    GameCore game;
    std::vector<bool> complete;
    std::vector<Word> words;
};

}  // namespace Quillmoor
