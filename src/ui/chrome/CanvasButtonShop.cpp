#include "ui/chrome/CanvasButtonShop.h"

#include "engine/ui/Canvas.h"
#include "shell/ControlMain.h"
#include "ui/Pop.h"

namespace Quillmoor {

void CanvasButtonShop::Init() {
    Node& counter = button->node();
    SlideIn(counter, {counter.Size().x, counter.anchoredPosition.y});
}

void CanvasButtonShop::SetInteractable(bool flag) {
    button->interactable = button->targetImage->raycastTarget = flag;
}

void CanvasButtonShop::SetGroupInteractable(bool flag) {
    node().Get<CanvasGroup>()->interactable = flag;
}

void CanvasButtonShop::OnClickButtonShop() {
    ControlMain::Instance->ShowCanvasShop();
}

}  // namespace Quillmoor
