/*
 * Ties the editors to one shared selection and one record of unsaved work. The select fields and
 * `inputLevel` stand beside a current set, so what is chosen can differ from what is open. Editors
 * report changes through the static setters, which write through `instance`, so it must be set
 * before a tile can be edited.
 */
#pragma once

#include "editor/EditorControllerBase.h"
#include "editor/files/UtilityTools.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/TextField.h"

namespace Quillmoor::LevelEditor {

/// The editor's shell: it chooses the language, the mode and the level, hands that level to the editors below its
/// node, and keeps another from being loaded over unsaved work.
class LevelEditorController : public Component {
public:
    static inline Ref<LevelEditorController> instance;

    Ref<Text> textLevel;
    Ref<Dropdown> dropdownLanguage;
    Ref<Dropdown> dropdownMode;
    Ref<Dropdown> dropdownEditor;
    Ref<Button> buttonPreview;
    Ref<TextField> inputFieldLevel;
    Ref<Button> buttonLoad;
    Ref<Button> buttonPrevious;
    Ref<Button> buttonNext;
    /// The program's command line.
    std::vector<std::string> arguments;

    // `WordEditorController::Init` subscribes its save handler here, so raising this does the same
    // as pressing that editor's own save button.
    Event<> SavePreset;
    Event<> SavePictureData;

    static bool IsAutoSaveSwitch(std::string_view argument);

    // The flags are kept apart because each kind of data is saved on its own: a saved board clears
    // the preset flag and leaves unsaved picture work marked.
    static void SetPresetDirty() { instance->isPresetDirty = true; }
    static void SetPictureDirty() { instance->isPictureDirty = true; }
    static void SetPictureWordDirty() { instance->isPictureWordDirty = true; }
    static void ClearPresetDirty() { instance->isPresetDirty = false; }
    static void ClearPictreDirty() { instance->isPictureDirty = false; }
    static void ClearPictureWordDirty() { instance->isPictureWordDirty = false; }
    bool IsDirty() const { return isPresetDirty || isPictureDirty || isPictureWordDirty; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Init();
    void InitEditor();
    void InitGameLevelDatasAndLocalizations();
    void InitGameMode();
    void InitLanguage();
    void InitInput();
    void InitButtons();

    void OnEditorChanged(int index);
    void OnLanguageChanged(int index);
    void UpdateGameMode();
    // Records the choice and loads nothing. The index is cast straight to the enum, so the
    // dropdown's options must stand in the order of the `GameMode` values.
    void OnGameModeChanged(int index) { selectGameMode = static_cast<GameMode>(index); }
    void OnLevelChanged(const std::string& value);
    void OnClickLoad();
    // `AskForLevel` counts from 1 and `currentLevel` from 0, so the same number already names the
    // level before. With `currentLevel` 6 the author sees level 7: Previous asks for 6, and Next
    // for 6 + 2 = 8.
    void OnClickPrevious() { AskForLevel(currentLevel); }
    void OnClickNext() { AskForLevel(currentLevel + 2); }
    void OnClickPreview() { currentEditor->Preview(!currentEditor->IsPreview()); }
    void AskForLevel(int number);

    Routine CheckDirty(std::function<void()> action);
    Routine SaveDirtyData();
    void Load();
    void UpdateLevelText();

    /// Empty for a language whose file has gone.
    const LanguageData& DataOf(SystemLanguage language) const;
    int CountLevels(SystemLanguage language, GameMode gameMode) const;
    std::vector<Word> GetWords(SystemLanguage language, GameMode gameMode, int level) const;
    std::string GetClue(SystemLanguage language, GameMode gameMode, int level) const;

    bool autoSave = false;
    GameDatas gameDatas;
    std::vector<Ref<EditorControllerBase>> editorControllers;
    SystemLanguage selectLanguage = SystemLanguage::Unknown;
    GameMode selectGameMode = GameMode::Normal;
    /// Counts from 1, as the author does.
    int inputLevel = 0;

    Ref<EditorControllerBase> currentEditor;
    SystemLanguage currentLanguage = SystemLanguage::Unknown;
    GameMode currentGameMode = GameMode::Normal;
    /// Counts from 0.
    int currentLevel = 0;
    RunningRoutine guardedLoad;

    bool isPresetDirty = false;
    bool isPictureDirty = false;
    bool isPictureWordDirty = false;
};

}  // namespace Quillmoor::LevelEditor
