/*
 * Opens the level, shop and theme canvases through ControlCanvas, clearing the screen first where
 * that is needed. Level and shop also copy canvasState into the shop's StateSave; the theme canvas
 * leaves it alone.
 */
#include "menus/dialogs/reward/PopBoxItemVideo.h"
#include "menus/levels/CanvasLevel.h"
#include "menus/shop/CanvasShop.h"
#include "menus/themes/CanvasTheme.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlMain.h"
#include "ui/chrome/CanvasButtonBack.h"
#include "ui/chrome/CanvasButtonShop.h"

namespace Quillmoor {

namespace {

void ShowChromeOnly(ControlMain& main) {
    main.HideAllCanvas();
    CanvasButtonBack::Instance->Display();
    CanvasButtonShop::Instance->Display();
}

}  // namespace

void ControlMain::ShowCanvasLevel() {
    // Unlike the shop, the level canvas gets only the back button after the clearing.
    if (!UseControlCanvas()) {
        HideAllCanvas();
        CanvasButtonBack::Instance->Display();
    }
    CanvasShop::Instance->StateSave = canvasState;
    ControlCanvas::Instance->ShowCanvas(*CanvasLevel::Instance->gameCanvas);
}

void ControlMain::ShowCanvasShop() {
    // A showing PopBoxItemVideo forces the clearing even when UseControlCanvas() holds.
    if (!UseControlCanvas() || PopBoxItemVideo::isShow()) ShowChromeOnly(*this);
    CanvasShop::Instance->StateSave = canvasState;
    ControlCanvas::Instance->ShowCanvas(*CanvasShop::Instance->gameCanvas);
}

void ControlMain::ShowCanvasTheme() {
    ShowChromeOnly(*this);
    ControlCanvas::Instance->ShowCanvas(*CanvasTheme::Instance->gameCanvas);
}

}  // namespace Quillmoor
