#include "menus/shop/CanvasShop.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlMain.h"
#include "ui/chrome/CanvasButtonBack.h"
#include "ui/chrome/CanvasButtonShop.h"

namespace Quillmoor {

void ControlMain::ShowCanvasLevel() {}

void ControlMain::ShowCanvasShop() {
    if (!UseControlCanvas()) {
        HideAllCanvas();
        CanvasButtonBack::Instance->Display();
        CanvasButtonShop::Instance->Display();
    }
    CanvasShop::Instance->StateSave = canvasState;
    ControlCanvas::Instance->ShowCanvas(*CanvasShop::Instance->gameCanvas);
}

void ControlMain::ShowCanvasTheme() {}

}  // namespace Quillmoor
