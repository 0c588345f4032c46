#pragma once

#include "config/GameMode.h"
#include "config/SystemLanguage.h"
#include "engine/scene/Component.h"
#include "rules/Word.h"

namespace Quillmoor::LevelEditor {

class LevelEditorController;

/// How long every slide, zoom and fade of the editor takes.
constexpr float tweenTime = 0.25f;

/// What the shell asks of each of its editors.
class IEditorController {
public:
    virtual std::string EditorName() const = 0;
    virtual bool IsPreview() const = 0;
    virtual void Init(LevelEditorController& controller) = 0;
    /// `level` counts from 0, and the clue is also the name of its picture.
    virtual void Load(SystemLanguage language, GameMode mode, int level, const std::vector<Word>& words,
                      const std::string& clue) = 0;
    /// A preview shows the level as the game does, and takes no edits.
    virtual void Preview(bool preview) = 0;
    virtual void Enable(bool enable) = 0;

protected:
    ~IEditorController() = default;
};

/// An editor's page: it remembers the loaded level, and shows or hides through its node's `CanvasGroup`.
class EditorControllerBase : public Component, public IEditorController {
public:
    bool IsPreview() const override { return isPreview; }
    void Load(SystemLanguage language, GameMode mode, int level, const std::vector<Word>& words,
              const std::string& clue) override;
    /// A hidden editor is always in preview.
    void Enable(bool enable) override;

protected:
    /// Logs "English Normal level 3 " and `what`.
    void LogForLevel(std::string_view what) const;

    SystemLanguage currentLanguage = SystemLanguage::Unknown;
    GameMode currentGameMode = GameMode::Normal;
    int currentLevel = 0;
    std::vector<Word> currentWords;
    std::string currentClue;
    bool isPreview = false;
};

/// The number in a field, and 0 for an empty one. Nothing, with a line in the message log, for anything else.
std::optional<int> ReadNumber(std::string_view text);

/// A node that the editor's scene is known to have.
Node& SceneNode(std::string_view name);

}  // namespace Quillmoor::LevelEditor
