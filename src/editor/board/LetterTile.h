#pragma once

#include "editor/board/Letter.h"
#include "rules/GameCore.h"

namespace Quillmoor::LevelEditor {

/// One cell of the board. Whatever letter it is given, it writes into the board.
class LetterTile : public Component {
public:
    static constexpr std::string_view tag = "LetterTile";

    LevelEditor::Letter* Letter() const { return letter.get(); }
    /// Where a letter sits.
    Node& Content() const { return *content; }
    bool IsBottom() const { return dataPosition.x == gameData->dataHeight - 1; }

    LetterTile& SetLetterSize(float size);
    LetterTile& SetGameData(std::shared_ptr<GameCore> game);
    LetterTile& SetDataPosition(Vector2Int position);

    /// Takes its size and its place in the grid.
    void UpdateTile();
    /// Hands its background to a layer that fades as a whole.
    void SetUIArea(Node& UIArea) { ui->SetParent(UIArea); }
    /// Fetches the letter that its cell names.
    void FindLetter(const std::vector<LevelEditor::Letter*>& letters);
    void LinkLetter(LevelEditor::Letter& newLetter, Status data);
    void UnlinkLetter();
    void DestroySelf();

private:
    void Awake() override;
    Status& Cell() const { return gameData->data(dataPosition.x, dataPosition.y); }

    Ref<Node> ui;
    Ref<Node> content;
    float letterSize = 0;
    std::shared_ptr<GameCore> gameData;
    Vector2Int dataPosition;
    Ref<LevelEditor::Letter> letter;
    /// The one that it held when the board was built. Changes are judged against it.
    Ref<LevelEditor::Letter> initLetter;
};

}  // namespace Quillmoor::LevelEditor
