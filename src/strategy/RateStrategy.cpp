/*
 * Runs an action after certain levels and saves a flag, so that the next call for that level and
 * mode returns early.
 */
#include "strategy/RateStrategy.h"

#include <algorithm>

#include "save/DataManager.h"

namespace Quillmoor {
inline namespace Strategy {
namespace RateStrategy {

void CheckRate(GameMode mode, int level, const std::function<void()>& action) {
    constexpr int rateLevels[] = {9, 19, 39};
    if (mode == GameMode::DailyChallenge || std::ranges::count(rateLevels, level) == 0) return;
    // The flag belongs to the following level: level 9 reads and saves the entry of level 10.
    if (!DataManager::IsFirstEnterLevel(level + 1, mode)) return;
    if (action) action();
    DataManager::SaveFirstEnterLevel(level + 1, mode);
}

}  // namespace RateStrategy
}  // namespace Strategy
}  // namespace Quillmoor
