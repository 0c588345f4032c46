#pragma once

namespace Quillmoor {

/// The progress of one mode in one language. Levels count from 0.
struct GameUnlockData {
    /// The level that is played now, or next.
    int level = 0;
    /// The highest level that may be played.
    int unlock = 0;
    bool isAllComplete = false;
    /// The reward for completing every level is still to be paid. Never saved.
    bool isAllCompleteCollect = false;

    /// Fits saved progress to a level list that may have grown or shrunk since; `max` is its last level.
    static GameUnlockData LevelCompleteCheck(int max, int unlock, bool isAllComplete);

    bool operator==(const GameUnlockData&) const = default;
};

}  // namespace Quillmoor
