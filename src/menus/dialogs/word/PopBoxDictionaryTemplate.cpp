/*
 * Builds the dictionary dialog as a scrolling page with a single entry.
 */
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/word/PopBoxDictionary.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildDictionary(Node& root) {
    auto& dialog = MakeDialog<PopBoxDictionary>(root, "Dictionary", 1060);
    auto& page = Pill(root, "Page", style::sand).Fill({0, -16, 0, 0}).Radius(36).Add<ScrollView>();
    BuildScrollColumn(page, 0, {0, 10, 0, 10});
    // The height starts at 0 because Init sets it once the text has been laid out.
    dialog.rectPlane = Box(*page.content, "Entry").Size(dialogWidth - 72, 0);
}

const auto dictionary = Prefab::Register("Prefabs/CanvasContent/PopBox/Pre_PopBoxDictionary", BuildDictionary);

}  // namespace
}  // namespace Quillmoor
