#pragma once

#include "editor/EditorControllerBase.h"
#include "editor/board/LetterTile.h"
#include "editor/board/WordManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/controls/TextField.h"

namespace Quillmoor::LevelEditor {

/// Edits a level's preset board: the author drags the letters of its words from their columns onto a grid.
class WordEditorController : public EditorControllerBase {
public:
    /// The height of a slot in a word's column, before the column is scaled.
    static constexpr float defaultLetterSize = 130;

    Prefab preLetter;
    Prefab preLetterTile;
    Prefab preWordManager;
    /// The layer of the tiles' backgrounds, with a `CanvasGroup`.
    Ref<Node> tileAreaUI;
    Ref<Node> tilesArea;
    Ref<TextField> inputFieldWidth;
    Ref<TextField> inputFieldHeight;
    Ref<Button> buttonReset;
    Ref<Button> buttonSave;
    /// Sized to the columns, and shrunk until they fit into its parent.
    Ref<Node> lettersArea;

    std::string EditorName() const override { return "Word"; }
    void Init(LevelEditorController& controller) override;
    void Load(SystemLanguage language, GameMode mode, int level, const std::vector<Word>& words,
              const std::string& clue) override;
    void Preview(bool preview) override;

private:
    void OnWidthChanged(const std::string& value) { ReadSide(value, *inputFieldWidth, inputWidth); }
    void OnHeightChanged(const std::string& value) { ReadSide(value, *inputFieldHeight, inputHeight); }
    static void ReadSide(const std::string& value, TextField& field, int& side);
    void OnClickReset();
    void OnClickSave();

    /// With `reset`, or without a preset, the board is a new and empty one.
    void LoadData(bool reset);
    GameCore EmptyBoard() const;
    void GenerateLetterAndTile();
    void FitLettersArea();
    std::vector<Letter*> GenerateColumn(const Word& word);
    float GetLetterSize() const;

    int inputWidth = 0;
    int inputHeight = 0;
    /// Shared with the tiles, which outlive it by a frame when another is loaded.
    std::shared_ptr<GameCore> currentGameData;
    std::vector<Ref<LetterTile>> letterTiles;
    std::vector<Ref<WordManager>> wordManagers;
};

}  // namespace Quillmoor::LevelEditor
