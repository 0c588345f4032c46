/*
 * Slides the button in from its mirrored x, so 60 starts at -60, and hands taps to `ControlMain`.
 */
#include "ui/chrome/CanvasButtonBack.h"

#include "shell/ControlMain.h"
#include "ui/Pop.h"

namespace Quillmoor {

void CanvasButtonBack::Init() {
    SlideIn(button->node(), button->node().anchoredPosition * Vec2{-1, 1});
}

void CanvasButtonBack::OnClickButtonBack() {
    ControlMain::Instance->CanvasBack();
}

}  // namespace Quillmoor
