#pragma once

#include "config/GameMode.h"
#include "config/SystemLanguage.h"
#include "rules/GameCore.h"

namespace Quillmoor {
inline namespace Strategy {

/// When a hand-made board replaces the generated one: the first time that its level is reached,
/// and for as long as a tutorial that was written for it is pending.
namespace LevelPresetStrategy {

inline constexpr std::string_view levelFileName = "Level_";

/// Whoever plays the board calls `UseLevel`.
std::optional<GameCore> TryGetLevelPreset(SystemLanguage language, GameMode mode, int level, bool isGuide);
std::string GetResourcesPath(SystemLanguage language, GameMode mode, int level);
/// Whether no preset of this level or a later one has been played.
bool CheckLevel(SystemLanguage language, GameMode mode, int level);
void UseLevel(SystemLanguage language, GameMode mode, int level);
/// True for English only.
bool IsNeedCut(SystemLanguage language);

}  // namespace LevelPresetStrategy
}  // namespace Strategy
}  // namespace Quillmoor
