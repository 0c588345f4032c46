/*
 * Gates hand-made boards by a saved mark for each language and mode, then loads them from a path
 * built of the same parts and the level. Loading leaves the mark alone; `UseLevel` raises it.
 */
#include "strategy/LevelPresetStrategy.h"

#include "save/DataManager.h"

namespace Quillmoor {
inline namespace Strategy {
namespace LevelPresetStrategy {

std::optional<GameCore> TryGetLevelPreset(SystemLanguage language, GameMode mode, int level, bool isGuide) {
    if (!isGuide && !CheckLevel(language, mode, level)) return {};
    return DataManager::LoadLevelPreset(GetResourcesPath(language, mode, level));
}

std::string GetResourcesPath(SystemLanguage language, GameMode mode, int level) {
    return fmt::format(R"({}\{}\{}\{}{})", FileManager::Resource::levelsPreset, language, mode, levelFileName, level);
}

bool CheckLevel(SystemLanguage language, GameMode mode, int level) {
    // With a mark of 5, level 5 is refused and level 6 passes.
    return DataManager::LoadLevelPresetEnable(language, mode) < level;
}

void UseLevel(SystemLanguage language, GameMode mode, int level) {
    // The check keeps the mark from sinking when an earlier level is replayed.
    if (CheckLevel(language, mode, level)) DataManager::SaveLevelPresetEnable(level, language, mode);
}

bool IsNeedCut(SystemLanguage language) {
    return language == SystemLanguage::English;
}

}  // namespace LevelPresetStrategy
}  // namespace Strategy
}  // namespace Quillmoor
