#include "save/GameUnlockData.h"

#include <algorithm>

namespace Quillmoor {
namespace {

/// Whoever completed everything within these levels stays where they are when levels are added.
constexpr int firstHeldLevel = 300;
constexpr int lastHeldLevel = 598;

}  // namespace

GameUnlockData GameUnlockData::LevelCompleteCheck(int max, int unlock, bool isAllComplete) {
    if (!isAllComplete) return {unlock, std::min(unlock, max), unlock > max};
    const bool advances = unlock < max && (unlock < firstHeldLevel || unlock > lastHeldLevel);
    return {unlock, advances ? unlock + 1 : unlock, unlock >= max};
}

}  // namespace Quillmoor
