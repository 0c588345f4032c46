#include "save/GameUnlockData.h"

#include <algorithm>

namespace Quillmoor {
namespace {

/// Whoever completed everything within these levels stays where they are when levels are added.
constexpr int firstHeldLevel = 300;
constexpr int lastHeldLevel = 598;

}  // namespace

GameUnlockData GameUnlockData::LevelCompleteCheck(int max, int unlock, bool isAllComplete) {
    // A mode without levels has none to complete; saying otherwise would skip its first level once it gets some.
    if (max < 0) return {.unlock = std::max(unlock, 0), .isAllComplete = isAllComplete};

    // Both numbers index the level list.
    const int level = std::clamp(unlock, 0, max);
    if (!isAllComplete) return {level, level, unlock > max};
    const bool advances = unlock < max && (unlock < firstHeldLevel || unlock > lastHeldLevel);
    return {level, advances ? std::min(level + 1, max) : level, unlock >= max};
}

}  // namespace Quillmoor
