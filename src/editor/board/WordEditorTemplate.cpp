/*
 * Builds the board editor's page and the prefabs that it copies at run time. Letters, tiles and
 * slots are all made at `defaultLetterSize`, and the components scale them from there to the size
 * that the open board allows. `BuildWordEditor` fills in every reference of the controller, while
 * `WordEditorController::Init` connects the fields and buttons. The child names and the tag are
 * part of the contract, because other code finds nodes by them.
 */
#include "editor/EditorKit.h"
#include "editor/EditorScene.h"
#include "editor/board/WordEditorController.h"

namespace Quillmoor::LevelEditor {
namespace {

using namespace kit;

constexpr float side = WordEditorController::defaultLetterSize;
constexpr float boardWidth = 820;

void BuildLetter(Node& root) {
    auto& letter = Shape(root).Size(side).Add<Letter>();
    letter.group = root.Add<CanvasGroup>();
    // Starts transparent. `Letter::Preview` fades it in for letters on the bottom row.
    letter.imageShadow = Pill(root, "ImageShadow", style::night.WithAlpha(0)).Size(side, 26).At(0, -side / 2);
    letter.picture = Themed(root, "ImageTile", "tile").Size(side - 5);
    letter.hsvModifier = letter.picture->node().Add<HueShift>();
    letter.hsvModifier->vividness = 0.22f;
    letter.textLetter = Label(root, "TextLetter", style::heading).FontSize(80).Size(side - 16, side).At(0, 4);
    letter.textIndex = Label(root, "TextIndex", toolText).Size(40).At(42, -32);
}

void BuildTile(Node& root) {
    // `Letter::GetRaycastTile` knows a tile by this tag. The anchor at the bottom middle is the
    // origin from which `LetterTile::UpdateTile` measures.
    Shape(root).Size(side).Dock(Anchor::LowerCenter).Tag(LetterTile::tag).Add<LetterTile>();
    CatchTouches(root);
    // `LetterTile::Awake` looks up "UI" and "Content" by name, so a rename here must be made there
    // too.
    Pill(root, "UI", style::white.WithAlpha(0.22f)).Radius(22).Size(side - 8);
    Box(root, "Content");
}

void BuildSlot(Node& root) {
    // Hung from the top, since `WordManager::Init` places slots at zero or negative heights.
    Shape(root).Size(side).Dock(Anchor::UpperCenter);
    Pill(root, "ImageSlot", style::white.WithAlpha(0.14f)).Radius(22).Size(side - 8);
    Box(root, "Content");
}

void BuildColumn(Node& root) {
    // The pivot at the top middle keeps the first slot in place when `Init` stretches the column
    // to its word's length.
    auto& column = Shape(root).Size(side).From(Anchor::UpperLeft, 0, 0).Pivot(0.5f, 1).Add<WordManager>();
    column.preContent = Prefab("Slot", BuildSlot);
    column.group = root.Add<CanvasGroup>();
    column.slider = ToolSlider(root, "SliderHue", style::white.WithAlpha(0.35f), style::white)
                        .Size(1.6f * side, 0.4f * side)
                        .From(Anchor::UpperCenter, 0, side / 2);
    // The middle is the value that `WordManager` takes as no shift of hue.
    column.slider->SetValueWithoutNotify(0.5f);
}

ImagePiece Glass(Node& stage, std::string_view name, Anchor edge, float width) {
    return Pill(stage, name, style::glass).Radius(32).Dock(edge).Size(width, stageSize.y);
}

}  // namespace

void BuildWordEditor(Node& page) {
    page.Add<CanvasGroup>();
    auto& editor = page.Add<WordEditorController>();
    editor.preLetter = Prefab("Letter", BuildLetter);
    editor.preLetterTile = Prefab("Tile", BuildTile);
    editor.preWordManager = Prefab("WordColumn", BuildColumn);

    const auto stage = Stage(page);
    const auto board = Glass(stage, "Board", Anchor::MiddleLeft, boardWidth);
    const auto words = Glass(stage, "Words", Anchor::MiddleRight, stageSize.x - boardWidth - gap);
    // A separate layer, so that one `CanvasGroup` can fade all the backgrounds while the letters
    // stay visible. It has the same margin as `TilesArea`, so that the two cover the same
    // rectangle.
    editor.tileAreaUI = Box(board, "TileAreaUI").Fill(30);
    editor.tileAreaUI->Add<CanvasGroup>();
    editor.tilesArea = Box(board, "TilesArea").Fill(30);
    // Two nodes, because `FitLettersArea` resizes and scales the inner one and measures the outer
    // one as the room available.
    editor.lettersArea = Box(Box(words, "Room").Fill({20, 12, 20, 30}), "LettersArea").Dock(Anchor::UpperCenter);

    const auto tools = ToolBar(page);
    const auto row = ToolRow(tools, "Controls");
    Hint(row, "TextSize", "New board");
    editor.inputFieldWidth = NumberField(row, "InputBoardWidth", "width");
    Hint(row, "TextTimes", "×");
    editor.inputFieldHeight = NumberField(row, "InputBoardHeight", "height");
    editor.buttonReset = ToolButton(row, "ButtonReset", "Reset");
    editor.buttonSave = ToolButton(row, "ButtonSave", "Save board", Tone::Primary);
    Hint(ToolRow(tools, "Help"), "TextHelp",
         "Drag letters onto the board. Drop one on another to swap them, or off the board to put it back.");
}

}  // namespace Quillmoor::LevelEditor
