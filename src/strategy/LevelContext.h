#pragma once

#include <functional>

#include "base/PerLaunch.h"

namespace Quillmoor {

/// What the strategies need to know of the level in progress. The level controller hands down a way to ask.
struct LevelContext {
    std::function<int()> removedWordCount = [] { return 0; };
    /// The bonus words that the next reward needs, and the coins that it pays.
    std::function<int()> bonusNeedCount = [] { return 0; };
    std::function<int()> bonusGold = [] { return 0; };

    static LevelContext& Current() {
        static PerLaunch<LevelContext> current;
        return *current;
    }
};

}  // namespace Quillmoor
