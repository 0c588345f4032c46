/*
 * Places one cell of the grid and keeps that cell of the shared `GameCore` equal to the letter on
 * it. The size, game and position must be set before `UpdateTile`, and `FindLetter` then restores
 * the letter that the cell names. Later links and unlinks write the cell and mark the preset as
 * unsaved.
 */
#include "editor/board/LetterTile.h"

#include "editor/LevelEditorController.h"

namespace Quillmoor::LevelEditor {

void LetterTile::Awake() {
    ui = node().Find("UI");
    content = node().Find("Content");
}

LetterTile& LetterTile::SetLetterSize(float size) {
    letterSize = size;
    return *this;
}

LetterTile& LetterTile::SetGameData(std::shared_ptr<GameCore> game) {
    gameData = std::move(game);
    return *this;
}

LetterTile& LetterTile::SetDataPosition(Vector2Int position) {
    dataPosition = position;
    return *this;
}

void LetterTile::UpdateTile() {
    const float scale = letterSize / node().Size().x;
    node().SetScale(scale);
    // Undoes the tile's own scale, so that a letter placed inside is sized by `letterSize` alone.
    content->SetScale(1 / scale);
    const auto [row, column] = dataPosition;
    // Measured from the bottom middle, with row 0 at the top. In a board 4 wide and 6 high with
    // letters of 100, row 5, column 0 lies at (-150, 0).
    node().anchoredPosition = {(column - (gameData->dataWidth - 1) / 2.0f) * letterSize,
                               (gameData->dataHeight - 1 - row) * letterSize};
}

void LetterTile::FindLetter(const std::vector<LevelEditor::Letter*>& letters) {
    if (Cell().IsEmpty()) return;
    const auto found = std::ranges::find_if(letters, [this](const LevelEditor::Letter* candidate) {
        const Status& data = candidate->LetterData();
        // A letter already placed is passed over, so two cells naming the same letter cannot both
        // take it.
        return data.no == Cell().no && data.l == Cell().l && !candidate->IsPlaced();
    });
    if (found == letters.end()) return;
    // Set before linking, so that `LinkLetter` sees the letter it started with and does not mark a
    // freshly loaded board as changed.
    initLetter = *found;
    initLetter->LinkTile(this);
}

void LetterTile::LinkLetter(LevelEditor::Letter& newLetter, Status data) {
    if (initLetter != &newLetter) LevelEditorController::SetPresetDirty();
    letter = newLetter;
    Cell() = data;
}

void LetterTile::UnlinkLetter() {
    if (initLetter) LevelEditorController::SetPresetDirty();
    letter = nullptr;
    Cell() = Status::GetEmpty();
}

void LetterTile::DestroySelf() {
    // `SetUIArea` has moved the background out of this node, so it would not go with it.
    ui->Destroy();
    node().Destroy();
}

}  // namespace Quillmoor::LevelEditor
