/*
 * Lays out the free coins dialog for both of its forms; the x places given to the two button slots
 * are also the ones it later slides them back to.
 */
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/reward/PopBoxFreeCoins.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildFreeCoins(Node& root) {
    auto& dialog = MakeDialog<PopBoxFreeCoins>(root, "Free Coins", 860);
    Showpiece(root, "coin_pack1", 30, 260);
    dialog.rectMessage = TextSlot(root, "Message", 330, 170);
    dialog.rectWatch = Animated(ButtonSlot(root, "ButtonWatch", buttonPairX));
    dialog.rectClaim = Animated(ButtonSlot(root, "ButtonClaim", -buttonPairX));
}

const auto freeCoins = Prefab::Register("Prefabs/CanvasContent/PopBox/Pre_PopBoxFreeCoins", BuildFreeCoins);

}  // namespace
}  // namespace Quillmoor
