/*
 * Builds the dialog that offers a word's meaning, and the button face that shows a price in coins.
 */
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/word/PopBoxAskMean.h"
#include "ui/widgets/ButtonNormal.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildPayContent(Node& root) {
    const auto row = Row(Shape(root).Fill(), "Row", 5).Fill({0, 0, 0, 12});
    // Must stay the first text in the row: ShowHandler writes the price into the first one it
    // finds, and the bracket further on must keep its own text.
    Label(row, "TextPrice", style::caption).FontSize(50);
    Art(row, "ImageGold", "coin").Size(54);
    Label(row, "TextBracket", style::caption).FontSize(50).Literal(")");
}

void BuildAskMean(Node& root) {
    auto& dialog = MakeDialog<PopBoxAskMean>(root, "Dictionary", 760);
    dialog.preButtonNo = ButtonNormal::secondaryPrefab;
    dialog.preButton = ButtonNormal::prefab;
    dialog.preButtonPayContent = {"PayContent", BuildPayContent};
    dialog.messageSize = style::body.size;
    // ShowHandler prints this field and Pay charges it, so the two amounts agree.
    dialog.price = 20;
    Icon(root, "ImageBook", "book-open").Size(190).Tint(style::orange).From(Anchor::UpperCenter, 0, -105);
    dialog.rectMessage = TextSlot(root, "Message", 215, 180);
    dialog.rectNo = Popping(ButtonSlot(root, "ButtonNo", -buttonPairX));
    dialog.rectYes = Popping(ButtonSlot(root, "ButtonYes", buttonPairX));
}

const auto askMean = Prefab::Register("Prefabs/CanvasContent/PopBox/Pre_PopBoxAskMean", BuildAskMean);

}  // namespace
}  // namespace Quillmoor
