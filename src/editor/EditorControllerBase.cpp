/*
 * Gives the editor's pages their common ground: a copy of the loaded level, a way to show or hide
 * the page, and helpers for log lines and number fields.
 */
#include "editor/EditorControllerBase.h"

#include "base/LogManager.h"
#include "base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace Quillmoor::LevelEditor {

void EditorControllerBase::Load(SystemLanguage language, GameMode mode, int level, const std::vector<Word>& words,
                                const std::string& clue) {
    currentLanguage = language;
    currentGameMode = mode;
    currentLevel = level;
    currentWords = words;
    currentClue = clue;
}

void EditorControllerBase::Enable(bool enable) {
    auto& group = node().GetOrAdd<CanvasGroup>();
    group.alpha = enable ? 1 : 0;
    // Transparency alone would leave a hidden page catching the presses meant for the one in view.
    group.blocksRaycasts = enable;
    Preview(!enable);
}

void EditorControllerBase::LogForLevel(std::string_view what) const {
    // Levels count from 0 inside and from 1 for the reader, so index 2 is logged as level 3.
    LogManager::Log(fmt::format("{} {} level {} {}", currentLanguage, currentGameMode, currentLevel + 1, what));
}

std::optional<int> ReadNumber(std::string_view text) {
    const auto number = Trim(text).empty() ? 0 : ParseInt(text);
    if (!number) LogManager::Log(fmt::format("'{}' is not a number.", text));
    return number;
}

Node& SceneNode(std::string_view name) {
    return *Ref<Node>(Scene::Root().Find(name));
}

}  // namespace Quillmoor::LevelEditor
