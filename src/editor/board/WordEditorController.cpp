/*
 * Builds an editable board from a saved preset or from the level's words, and saves it again.
 * `LoadData` puts the board in `currentGameData`, and `GenerateLetterAndTile` rebuilds the whole
 * view from it. The tiles share that object and write each move into it, so saving needs no
 * gathering of letters. The size of a letter follows from the tile area and the board's sides, and
 * the columns use the same size.
 */
#include "editor/board/WordEditorController.h"

#include "base/LogManager.h"
#include "base/Unicode.h"
#include "editor/LevelEditorController.h"
#include "engine/motion/Tween.h"
#include "rules/BoardSearch.h"

namespace Quillmoor::LevelEditor {

void WordEditorController::Init(LevelEditorController& controller) {
    // The controller's event and the save button below take the same path, so both clear the
    // preset flag and log alike.
    controller.SavePreset.Subscribe(*this, [this] { OnClickSave(); });
    inputFieldWidth->onEndEdit.Subscribe(*this, [this](const std::string& value) { OnWidthChanged(value); });
    inputFieldHeight->onEndEdit.Subscribe(*this, [this](const std::string& value) { OnHeightChanged(value); });
    buttonReset->onClick.Subscribe(*this, [this] { OnClickReset(); });
    buttonSave->onClick.Subscribe(*this, [this] { OnClickSave(); });
}

void WordEditorController::Load(SystemLanguage language, GameMode mode, int level, const std::vector<Word>& words,
                                const std::string& clue) {
    EditorControllerBase::Load(language, mode, level, words, clue);
    LoadData(false);
}

void WordEditorController::Preview(bool preview) {
    isPreview = preview;
    FadeTo(*tileAreaUI->Get<CanvasGroup>(), preview ? 0 : 1, tweenTime);
    // `isPreview` is kept as well, because the letters built by a later load must be put in the
    // same state.
    for (const auto& column : wordManagers) column->Preview(preview);
}

// Accepts a number up to the largest side. Otherwise `side` keeps its value and the field is set
// back to it, blank for 0, which means that no side has been chosen. A number that is too large is
// also logged. The new side is used when the next empty board is made, and the open one is left as
// it is.
void WordEditorController::ReadSide(const std::string& value, TextField& field, int& side) {
    const auto number = ReadNumber(value);
    if (number && *number <= UtilityTools::largestBoardSide) {
        side = *number;
        return;
    }
    if (number)
        LogManager::Log(fmt::format("A board is at most {} tiles wide or high.", UtilityTools::largestBoardSide));
    field.SetText(side == 0 ? "" : std::to_string(side));
}

void WordEditorController::OnClickReset() {
    if (!currentGameData) return;
    LoadData(true);
    LogForLevel("preset reset.");
}

void WordEditorController::OnClickSave() {
    if (!currentGameData) return;
    // After a failed save the preset flag stays set, so the work still counts as unsaved.
    if (!UtilityTools::SaveGameData(currentLanguage, currentGameMode, currentLevel, *currentGameData)) return;
    LevelEditorController::ClearPresetDirty();
    LogForLevel("preset saved.");
}

void WordEditorController::LoadData(bool reset) {
    const auto preset =
        reset ? std::nullopt : UtilityTools::LoadGameData(currentLanguage, currentGameMode, currentLevel);
    // A new object replaces the old one instead of being written over it, since old tiles may
    // still hold the previous board.
    currentGameData = std::make_shared<GameCore>(preset ? *preset : EmptyBoard());
    GenerateLetterAndTile();
}

GameCore WordEditorController::EmptyBoard() const {
    // The game plays in capitals, and would not know a board in anything else for this level's.
    std::vector<Word> words = currentWords;
    for (Word& word : words) word.word = ToUpper(word.word);

    int width = inputWidth, height = inputHeight;
    // One missing side is enough to have the size worked out from the words.
    if (width <= 0 || height <= 0) BoardSearch::CalculateWidthAndHeight(words, width, height);
    constexpr int largest = UtilityTools::largestBoardSide;
    if (std::max(width, height) > largest) LogForLevel("has more letters than a board can hold.");
    // Both sides are cut to the limit even after the warning, so the author still gets a board to
    // work on.
    return GameCore::CreateEmpty(std::min(width, largest), std::min(height, largest), std::move(words), currentLevel);
}

void WordEditorController::GenerateLetterAndTile() {
    // `exchange` empties the list before its tiles are destroyed, so the lists hold nothing of the
    // old board while the new one is built.
    for (const auto& tile : std::exchange(letterTiles, {})) tile->DestroySelf();
    for (const auto& column : std::exchange(wordManagers, {})) column->DestroySelf();

    FitLettersArea();
    std::vector<Letter*> letters;
    // The columns come before the tiles, because `FindLetter` can only fetch letters that exist.
    for (const Word& word : currentGameData->words)
        std::ranges::copy(GenerateColumn(word), std::back_inserter(letters));

    for (int row = currentGameData->dataHeight - 1; row >= 0; --row) {
        for (int column = 0; column < currentGameData->dataWidth; ++column) {
            auto& tile = preLetterTile.Instantiate<LetterTile>(*tilesArea);
            tile.node().name = fmt::format("Tile{}_{}", row, column);
            tile.SetLetterSize(GetLetterSize()).SetGameData(currentGameData).SetDataPosition({row, column});
            tile.UpdateTile();
            tile.FindLetter(letters);
            tile.SetUIArea(*tileAreaUI);
            letterTiles.emplace_back(tile);
        }
    }
    // Done last, when the letters know their tiles: only those in the bottom row show a shadow in
    // preview.
    for (const auto& column : wordManagers) column->Preview(isPreview);
}

void WordEditorController::FitLettersArea() {
    // In letters: two across for each word, and one above the longest for the sliders.
    Vec2 needed{2.0f * std::max<std::size_t>(currentGameData->words.size(), 1), 1};
    for (const Word& word : currentGameData->words) needed.y = std::max(needed.y, word.Length() + 1.0f);
    needed *= GetLetterSize();

    const Vec2 room = lettersArea->Parent()->Size();
    lettersArea->SetSize(needed);
    // Never enlarges. Four words, the longest of six letters, at a letter size of 100 need 800 by
    // 700; in a room of 600 by 700 the area is scaled by 0.75.
    lettersArea->SetScale(std::min({room.x / needed.x, room.y / needed.y, 1.0f}));
}

std::vector<Letter*> WordEditorController::GenerateColumn(const Word& word) {
    const float size = GetLetterSize();
    auto& column = preWordManager.Instantiate<WordManager>(*lettersArea);
    // Half of the column's double share from the left, and one letter down to leave room for the
    // slider. `WordManager::Init` adds the offset for the word's number.
    column.node().anchoredPosition = {size, -size};

    std::vector<Letter*> letters;
    // From last to first, the order that `WordManager::Init` expects.
    for (int i = word.Length() - 1; i >= 0; --i) {
        auto& letter = preLetter.Instantiate<Letter>(column.node());
        letter.node().name = fmt::format("Letter{}_{}", word.no, i);
        letter.SetLetterSize(size).SetLetterData({word.word[i], word.no, i}).UpdataLetter();
        letters.push_back(&letter);
    }
    column.Init(size, word.no, letters);
    wordManagers.emplace_back(column);
    return letters;
}

// The largest square that fits both ways: a room of 760 by 900 for a board 4 wide and 6 high
// allows 190 and 150, so the size is 150.
float WordEditorController::GetLetterSize() const {
    const Vec2 room = tilesArea->Size();
    return std::min(room.x / currentGameData->dataWidth, room.y / currentGameData->dataHeight);
}

}  // namespace Quillmoor::LevelEditor
