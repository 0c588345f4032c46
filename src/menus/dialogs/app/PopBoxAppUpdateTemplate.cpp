/*
 * Builds the update dialog with an icon, a message slot and two empty button slots, which
 * PopBoxAppUpdate fills and places.
 */
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/app/PopBoxAppUpdate.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildAppUpdate(Node& root) {
    auto& dialog = MakeDialog<PopBoxAppUpdate>(root, "Update", 840);
    dialog.enableCloseButton = dialog.enableClickBackgrounEscape = false;
    Showpiece(root, "app_icon", 40, 230);
    dialog.messageRT = TextSlot(root, "Message", 320, 160);
    // Both slots start in the middle. "Update" comes second, which puts it on top when they stay
    // there.
    dialog.laterRT = Animated(ButtonSlot(root, "ButtonLater"));
    dialog.updateRT = Animated(ButtonSlot(root, "ButtonUpdate"));
}

const auto appUpdate = Prefab::Register("Prefabs/CanvasContent/PopBox/Pre_PopBoxAppUpdate", BuildAppUpdate);

}  // namespace
}  // namespace Quillmoor
