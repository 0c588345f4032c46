/*
 * Drives an overlay's transitions. The four of them share `Fade` on the canvas group, while a pop
 * also scales `rectContent`; the start event is raised at once and the completion event when the
 * fade ends.
 */
#include "ui/GameCanvas.h"

#include "shell/ControlCanvas.h"
#include "ui/Pop.h"

namespace Quillmoor {

void GameCanvas::Start() {
    Init();
    ControlCanvas::Instance->RegisterGameCanvas(*this);
}

void GameCanvas::OnDestroy() {
    // On shutdown the controller may be gone before its canvases.
    if (ControlCanvas::Instance) ControlCanvas::Instance->CancelRegisterGameCanvas(*this);
}

void GameCanvas::Init() {
    if (isPop) rectContent->SetScale(collapsedScale);
}

void GameCanvas::Show() {
    Fade(true, isPop ? popDuration : duration, OnShowComplete);
    KillTweens(*rectContent);
    // With the default times, 0.3 s go into growing to 1.1 and 0.1 s into settling at 1.
    if (isPop) PopIn(*rectContent, popDuration, 1.1f, popFactor);
    OnShow.Raise();
}

void GameCanvas::Hide() {
    Fade(false, duration, OnHideComplete);
    KillTweens(*rectContent);
    if (isPop) ScaleTo(*rectContent, collapsedScale, duration);
    OnHide.Raise();
}

void GameCanvas::ShowContent() {
    Fade(true, duration, OnShowContentComplete);
    OnShowContent.Raise();
}

void GameCanvas::HideContent() {
    Fade(false, duration, OnHideContentComplete);
    OnHideContent.Raise();
}

GameCanvas& GameCanvas::SetSize(float width, float height) {
    node().SetSize({width, height});
    return *this;
}

void GameCanvas::Fade(bool in, float time, Event<>& completed) {
    group->interactable = false;
    // Buttons are dead during a fade in either direction, but the overlay still catches taps, so
    // none reach the screen beneath.
    group->blocksRaycasts = true;
    KillTweens(*group);
    FadeTo(*group, in ? 1 : 0, time).OnComplete(*this, [this, in, &completed] {
        group->interactable = group->blocksRaycasts = in;
        completed.Raise();
    });
}

}  // namespace Quillmoor
