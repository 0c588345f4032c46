#pragma once

#include <climits>

#include "rules/BoardGenerator.h"

namespace Quillmoor {

/// What a search asks of a layout.
struct Acceptance {
    int maxRemovable = 2;
    int minCrossPoint = 0;
    /// The pile must be as high as it is wide, or up to two rows higher.
    bool upright = false;
    int minWidth = 0;
    int maxWidth = INT_MAX;
    bool variedLengths = false;

    /// The rules for laying the board's remaining words. A `maxCount` other than 0 replaces `maxRemovable`.
    static Acceptance For(const GameCore& board, int maxCount = 0);
    /// False when no layout of the remaining words can be upright on a board of this height.
    static bool CanBeUpright(const GameCore& board);

    bool Holds(const GameCore& board, const BoardGenerator& generator) const;
    bool operator==(const Acceptance&) const = default;
};

}  // namespace Quillmoor
