/*
 * Slides the coin counter in, switches its input, and turns a tap into opening the shop or going
 * back, depending on the top overlay.
 */
#include "ui/chrome/CanvasButtonShop.h"

#include "engine/ui/Canvas.h"
#include "menus/shop/CanvasShop.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlMain.h"
#include "ui/Pop.h"

namespace Quillmoor {

void CanvasButtonShop::Init() {
    Node& counter = button->node();
    // Starting one full width to the right of its anchor puts the counter just outside the screen.
    SlideIn(counter, {counter.Size().x, counter.anchoredPosition.y});
}

void CanvasButtonShop::SetInteractable(bool flag) {
    button->interactable = button->targetImage->raycastTarget = flag;
}

void CanvasButtonShop::SetGroupInteractable(bool flag) {
    node().Get<CanvasGroup>()->interactable = flag;
}

void CanvasButtonShop::OnClickButtonShop() {
    const CanvasShop& shop = *CanvasShop::Instance;
    const GameCanvas* top = ControlCanvas::Instance->PeekCanvas();
    if (top && shop.IsShowFressCoins) return ControlMain::Instance->CanvasBack();
    // A tap does nothing when the shop is already on top; with no overlay open, `top` is null and
    // the shop opens.
    if (shop.gameCanvas != top) ControlMain::Instance->ShowCanvasShop();
}

}  // namespace Quillmoor
