/*
 * Assembles an overlay that starts transparent and lets taps through until it is first shown.
 */
#include "services/look/Kit.h"
#include "ui/GameCanvas.h"

namespace Quillmoor {

GameCanvas& MakeOverlay(Node& node, int sortingOrder) {
    auto& overlay = node.Add<GameCanvas>();
    overlay.group = kit::MakeLayer(node, sortingOrder);
    overlay.group->alpha = 0;
    overlay.group->interactable = overlay.group->blocksRaycasts = false;
    overlay.rectContent = kit::Box(node, "Content").Fill();
    // One below the overlay itself: an order of 20 puts the black background at 19.
    overlay.BlackBackgroundOrder = sortingOrder - 1;
    return overlay;
}

}  // namespace Quillmoor
