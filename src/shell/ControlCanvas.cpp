/*
 * Keeps open overlays on a stack where only the top one shows its content, with one dimming layer
 * shared among them. Showing covers the previous top, and hiding uncovers it or, when none is
 * left, tells ControlMain and fades the dimming out. A separate list holds the registered
 * canvases, each sized to the screen.
 */
#include "shell/ControlCanvas.h"

#include "engine/scene/Scene.h"
#include "services/ControlSound.h"
#include "shell/BlackBackground.h"
#include "shell/ControlMain.h"
#include "ui/GameCanvas.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {

void ControlCanvas::ShowCanvas(GameCanvas& gameCanvas) {
    ControlSound::Instance->PlayPageEnter();
    ControlMain::Instance->EnterControlCanvas();
    // Must come before the push, after which PeekCanvas would answer the new overlay.
    if (GameCanvas* covered = PeekCanvas()) covered->HideContent();
    stackCanvas.push_back(gameCanvas);
    gameCanvas.Show();
    DimFor(gameCanvas);
}

// Answers the overlay now on top, or the popped one if it was the last, or null if none was open.
// With A below B, the first call answers A, and so does the second.
GameCanvas* ControlCanvas::HideCanvas() {
    GameCanvas* popped = PeekCanvas();
    if (!popped) return nullptr;
    ControlSound::Instance->PlayPageEscape();
    // Popped before Hide, so that an overlay pushed by its handlers lands on a stack already
    // without it.
    stackCanvas.pop_back();
    popped->Hide();

    // The popped overlay's handlers may have pushed another.
    if (GameCanvas* top = PeekCanvas()) {
        top->ShowContent();
        DimFor(*top);
        return top;
    }
    ControlMain::Instance->QuitControlCanvas();
    HideBlackBackground();
    return popped;
}

GameCanvas* ControlCanvas::PeekCanvas() const {
    return stackCanvas.empty() ? nullptr : stackCanvas.back().get();
}

void ControlCanvas::CanvasBack() {
    GameCanvas* top = PeekCanvas();
    if (top && top->EnableQuit) {
        HideCanvas();
    } else if (top) {
        // An overlay that may not be quit stays on the stack and handles the request itself.
        top->Escape();
    }
}

void ControlCanvas::DimFor(const GameCanvas& gameCanvas) {
    gameCanvas.EnableBlackBackground ? ShowBlackBackground(gameCanvas) : HideBlackBackground();
}

void ControlCanvas::ShowBlackBackground(const GameCanvas& gameCanvas) {
    // The layer destroys itself after fading out, so it is built again when needed. One still
    // fading out is reused with the new settings.
    if (!blackBackground) {
        blackBackground = preBlackBackground.Instantiate<BlackBackground>(Scene::Root());
        blackBackground->Init();
    }
    const std::function<void()> goBack = [] { ControlMain::Instance->CanvasBack(); };
    const Vec2 size = PlatformUtility::CanvasSize();
    blackBackground->SetSize(size.x, size.y)
        .SetAlpha(gameCanvas.BlackBackgroundAlpha)
        .SetDuration(gameCanvas.duration)
        .SetSortingOrder(gameCanvas.BlackBackgroundOrder)
        .SetOnClick(gameCanvas.EnableClickBlackEscape ? goBack : nullptr)
        .Show();
}

void ControlCanvas::HideBlackBackground() {
    if (blackBackground) blackBackground->Hide();
}

void ControlCanvas::ClickBlackBackground() {
    if (blackBackground) blackBackground->OnClickBackground();
}

void ControlCanvas::RegisterGameCanvas(GameCanvas& gameCanvas) {
    // A canvas registered twice is listed once, and the repeat does not resize it.
    if (std::find(allGameCanvas.begin(), allGameCanvas.end(), &gameCanvas) != allGameCanvas.end()) return;
    const Vec2 size = PlatformUtility::CanvasSize();
    allGameCanvas.push_back(gameCanvas.SetSize(size.x, size.y));
}

void ControlCanvas::CancelRegisterGameCanvas(GameCanvas& gameCanvas) {
    std::erase(allGameCanvas, &gameCanvas);
}

}  // namespace Quillmoor
