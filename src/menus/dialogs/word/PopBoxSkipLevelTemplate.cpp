/*
 * Builds the dialog that asks before a skip, and registers it by path during static
 * initialisation.
 */
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/word/PopBoxSkipLevel.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildSkipLevel(Node& root) {
    auto& dialog = MakeDialog<PopBoxSkipLevel>(root, "Skip Level", 740);
    Icon(root, "ImageSkip", "skip-forward").Size(170).Tint(style::orange).From(Anchor::UpperCenter, 0, -100);
    dialog.message = TextSlot(root, "Message", 205, 170);
    // The two buttons sit at equal distances either side of the centre, with the refusal on the
    // left.
    dialog.no = Popping(ButtonSlot(root, "No", -buttonPairX));
    dialog.yes = Popping(ButtonSlot(root, "Yes", buttonPairX));
}

const auto skipLevel = Prefab::Register("Prefabs/CanvasContent/PopBox/Pre_PopBoxSkipLevel", BuildSkipLevel);

}  // namespace
}  // namespace Quillmoor
