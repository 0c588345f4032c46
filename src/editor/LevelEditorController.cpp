/*
 * Runs the editor's shell: it reads the level data, lets the user choose a language, mode and
 * level, and hands the chosen level to every editor page. The choices in the top bar are held
 * apart from the level that is open, and only Load turns the one into the other. Before that,
 * CheckDirty deals with unsaved changes, which may take several frames. The rest of the class
 * looks up words, clues and counts in the loaded data.
 */
#include "editor/LevelEditorController.h"

#include "base/LogManager.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "editor/files/OpenWindow.h"
#include "editor/picture/PictureEditorController.h"
#include "engine/input/Input.h"

namespace Quillmoor::LevelEditor {

bool LevelEditorController::IsAutoSaveSwitch(std::string_view argument) {
    // The whole argument must match, in upper or lower case: "-AutoSave" counts, "-autosave=1"
    // does not.
    return ToLower(argument) == "-autosave";
}

void LevelEditorController::Awake() {
    instance = this;
    autoSave = std::ranges::any_of(arguments, IsAutoSaveSwitch);
}

void LevelEditorController::Start() {
    // Done before Init, which ends by loading a level.
    UtilityTools::ConvertPictureToJPG(UtilityTools::GetPictureDirectoryPath());
    Init();
}

void LevelEditorController::Update() {
    if (Input::WasPressed("F5")) {
        // Replaces only the data held here. The pages keep their copies of the open level until
        // the next load.
        InitGameLevelDatasAndLocalizations();
        LogManager::Log("Refresh data and localization.");
    }
    // In a field, the arrows move the caret.
    if (TextField::IsAnyEditing()) return;
    if (Input::WasPressed("Left")) OnClickPrevious();
    if (Input::WasPressed("Right")) OnClickNext();
}

// The order matters: the languages come from the data, and the load at the end needs both the
// editors and a chosen language.
void LevelEditorController::Init() {
    InitEditor();
    InitGameLevelDatasAndLocalizations();
    InitGameMode();
    InitLanguage();
    InitInput();
    InitButtons();
    OnClickLoad();
}

void LevelEditorController::InitEditor() {
    std::vector<std::string> names;
    for (auto* editor : node().GetAllInChildren<EditorControllerBase>()) {
        // Editors and names are filled in the same loop, so an option's index in the dropdown is
        // also the editor's index.
        editorControllers.emplace_back(editor);
        editor->Init(*this);
        names.push_back(editor->EditorName());
    }
    dropdownEditor->SetOptions(std::move(names));
    dropdownEditor->onValueChanged.Subscribe(*this, [this](int index) { OnEditorChanged(index); });
    OnEditorChanged(0);
}

void LevelEditorController::InitGameLevelDatasAndLocalizations() {
    gameDatas = UtilityTools::LoadDatas(GameMode::Normal, false);
}

void LevelEditorController::InitGameMode() {
    dropdownMode->onValueChanged.Subscribe(*this, [this](int index) { OnGameModeChanged(index); });
}

void LevelEditorController::InitLanguage() {
    std::vector<std::string> names;
    for (const LanguageData& data : gameDatas) names.emplace_back(ToString(data.language));
    dropdownLanguage->SetOptions(std::move(names));
    dropdownLanguage->onValueChanged.Subscribe(*this, [this](int index) { OnLanguageChanged(index); });
    if (!gameDatas.empty()) OnLanguageChanged(0);
}

void LevelEditorController::InitInput() {
    inputFieldLevel->onEndEdit.Subscribe(*this, [this](const std::string& value) { OnLevelChanged(value); });
}

void LevelEditorController::InitButtons() {
    buttonPreview->onClick.Subscribe(*this, [this] { OnClickPreview(); });
    buttonLoad->onClick.Subscribe(*this, [this] { OnClickLoad(); });
    buttonPrevious->onClick.Subscribe(*this, [this] { OnClickPrevious(); });
    buttonNext->onClick.Subscribe(*this, [this] { OnClickNext(); });
}

void LevelEditorController::OnEditorChanged(int index) {
    for (const auto& editor : editorControllers) editor->Preview(false);
    currentEditor = editorControllers.at(index);
    // Enable also sets the preview, so this leaves the chosen page open for edits and the hidden
    // ones in preview.
    for (const auto& editor : editorControllers) editor->Enable(editor == currentEditor);
}

void LevelEditorController::OnLanguageChanged(int index) {
    // By name, because a refresh may have changed the files without changing the list.
    selectLanguage = ParseEnum<SystemLanguage>(dropdownLanguage->Options()[index]).value_or(SystemLanguage::Unknown);
    UpdateGameMode();
}

void LevelEditorController::UpdateGameMode() {
    std::vector<std::string> names;
    for (const GameMode mode : {GameMode::Normal, GameMode::Bible}) {
        // A mode without levels is left out, so an option's index need not match the enum: with
        // Bible levels alone, Bible is option 0.
        if (CountLevels(selectLanguage, mode) > 0) names.emplace_back(ToString(mode));
    }
    dropdownMode->SetOptions(std::move(names));
    selectGameMode = GameMode::Normal;
}

void LevelEditorController::OnLevelChanged(const std::string& value) {
    // An empty field gives 0, and the range is not checked here, since Load clamps it. Text that
    // is no number is replaced by the last good one, with 0 shown as an empty field.
    if (const auto number = ReadNumber(value)) {
        inputLevel = *number;
    } else {
        inputFieldLevel->SetText(inputLevel == 0 ? "" : std::to_string(inputLevel));
    }
}

// The number counts from 1, as in the field. The load may still be held up or called off over
// unsaved changes.
void LevelEditorController::AskForLevel(int number) {
    if (selectLanguage == SystemLanguage::Unknown) return;
    inputLevel = number;
    inputFieldLevel->SetText(std::to_string(number));
    OnClickLoad();
}

void LevelEditorController::OnClickLoad() {
    // A load can be waiting for a save, and a second one begun meanwhile would ask about the same
    // changes again.
    if (selectLanguage == SystemLanguage::Unknown || guardedLoad.IsRunning()) return;
    guardedLoad = Run(CheckDirty([this] { Load(); }));
}

// The action is taken by value, so that it lives in the coroutine's frame; a reference to the
// caller's temporary would be dead after the first wait. No drops the changes and goes on, Yes
// goes on only once everything is saved, and any other answer stops the load. With auto-save on,
// Yes is taken without asking.
Routine LevelEditorController::CheckDirty(std::function<void()> action) {
    if (IsDirty()) {
        const DialogResult answer =
            autoSave ? DialogResult::Yes
                     : UtilityTools::ShowDialogComplex("Unsaved Changes",
                                                       "Do you want to save the changes you made before Loading?",
                                                       OpenWindow::MB_ICONQUESTION);
        if (answer == DialogResult::Yes) co_await SaveDirtyData();
        // A save that failed has left its flag set.
        if (answer != DialogResult::No && IsDirty()) co_return;
    }
    action();
}

Routine LevelEditorController::SaveDirtyData() {
    if (isPresetDirty) SavePreset.Raise();
    if (isPictureWordDirty) SavePictureData.Raise();
    if (isPictureDirty) {
        // Saving a picture is a routine of its own, so it is awaited before the caller looks at
        // the dirty flags again.
        co_await node().GetInChildren<PictureEditorController>()->SavePic();
        co_await NextFrame();
    }
}

void LevelEditorController::Load() {
    const int count = CountLevels(selectLanguage, selectGameMode);
    // Leaves before anything is changed, so the open level and its dirty flags stay as they were.
    if (count == 0) return LogManager::Log(fmt::format("{} has no {} levels.", selectLanguage, selectGameMode));

    // By now the changes have been saved or given up.
    isPresetDirty = isPictureDirty = isPictureWordDirty = false;
    currentLanguage = selectLanguage;
    currentGameMode = selectGameMode;
    // Turns the typed number into an index within range: of 50 levels, 0 gives index 0 and 99
    // gives index 49. The clamp needs a count of at least 1, which the test above ensures.
    currentLevel = std::clamp(inputLevel, 1, count) - 1;
    const std::vector<Word> words = GetWords(currentLanguage, currentGameMode, currentLevel);
    const std::string clue = GetClue(currentLanguage, currentGameMode, currentLevel);
    for (const auto& editor : editorControllers) {
        editor->Load(currentLanguage, currentGameMode, currentLevel, words, clue);
    }
    UpdateLevelText();
    LogManager::Log(fmt::format("{} {} level {} loaded.", currentLanguage, currentGameMode, currentLevel + 1));
}

void LevelEditorController::UpdateLevelText() {
    const auto& texts = DataOf(currentLanguage).texts.localization;
    const auto title = texts.find("Level");
    // Without a translated title the English one serves, so index 4 reads "Level 5".
    textLevel->text = Format(title == texts.end() ? "Level {0}" : title->second, currentLevel + 1);
}

const LanguageData& LevelEditorController::DataOf(SystemLanguage language) const {
    // A language without data gets this empty entry, whose level count is 0, so callers need no
    // test of their own. A reference into gameDatas lasts only until the data is read again.
    static const LanguageData none;
    const auto found = std::ranges::find(gameDatas, language, &LanguageData::language);
    return found == gameDatas.end() ? none : *found;
}

int LevelEditorController::CountLevels(SystemLanguage language, GameMode gameMode) const {
    const GameLevelData& levels = DataOf(language).levels;
    // The word lists alone decide how many levels there are.
    if (gameMode == GameMode::Normal) return static_cast<int>(levels.levelWords.size());
    return gameMode == GameMode::Bible ? static_cast<int>(levels.bibleWords.size()) : 0;
}

std::vector<Word> LevelEditorController::GetWords(SystemLanguage language, GameMode gameMode, int level) const {
    const GameLevelData& levels = DataOf(language).levels;
    // The level must be below CountLevels for the same language and mode, as at throws beyond the
    // end.
    if (gameMode == GameMode::Normal) return levels.levelWords.at(level);
    return gameMode == GameMode::Bible ? levels.bibleWords.at(level) : std::vector<Word>();
}

std::string LevelEditorController::GetClue(SystemLanguage language, GameMode gameMode, int level) const {
    const GameLevelData& levels = DataOf(language).levels;
    // Clues are kept in a list beside the words and share their index, so each level with words
    // needs an entry here too.
    if (gameMode == GameMode::Normal) return levels.tips.at(level);
    return gameMode == GameMode::Bible ? levels.bibleTips.at(level) : "";
}

}  // namespace Quillmoor::LevelEditor
