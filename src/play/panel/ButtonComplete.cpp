/*
 * Drives a found word's button, whose alpha glides towards a target while animator flags handle
 * its movement. Show sets the flight going and ShowNow, a moment later, makes the button visible
 * and announces the word; Hide reverses the visibility. Awake has to run first, since it looks up
 * the components the other methods use.
 */
#include "play/panel/ButtonComplete.h"

#include "engine/motion/Ease.h"
#include "engine/ui/Button.h"
#include "play/ControlGame.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/Script.h"
#include "services/ControlSound.h"

namespace Quillmoor {

void ButtonComplete::Awake() {
    anim = node().GetOrAdd<Animator>();
    group = node().GetOrAdd<CanvasGroup>();
    text = node().Find("TextButtonComplete")->Get<Text>();
    node().GetOrAdd<Button>().onClick.Subscribe(*this, [this] {
        ControlSound::Instance->PlayClick();
        OnButtonClick.Raise(word);
        CanvasGameText::Instance->ClickWordButton(text->text, true);
    });
    Init();
}

void ButtonComplete::Init() {
    TextFormat& format = text->format;
    // Reduces the upper size limit by 15, starting from the font size when no limit is set: a font
    // size of 60 without a limit gives 45.
    if (HasSquareLetters()) format.maxSize = (format.maxSize > 0 ? format.maxSize : format.fontSize) - 15;
    if (IsThai()) format.alignByGeometry = true;
}

void ButtonComplete::Update() {
    group->alpha = SmoothDamp(group->alpha, targetAlpha, velocity, smoothTime);
}

void ButtonComplete::SetText(std::string_view s) {
    text->text = word = s;
}

void ButtonComplete::Show() {
    constexpr float flightTime = 0.6f;
    IsShow = true;
    anim->SetBool("Before", true);
    Invoke("ShowNow", flightTime, [this] { ShowNow(); });
}

void ButtonComplete::ShowNow() {
    targetAlpha = 1;
    group->blocksRaycasts = true;
    anim->SetBool("Show", true);
    OnButtonShow.Raise(word);
}

void ButtonComplete::Hide() {
    targetAlpha = 0;
    // ShowNow restores blocksRaycasts but not interactable, which comes back through ToNormal if
    // the button is enabled.
    group->interactable = group->blocksRaycasts = false;
}

void ButtonComplete::ToNormal() {
    for (const auto* flag : {"Before", "Show", "Disabled"}) anim->SetBool(flag, false);
    anim->SetBool("Normal", true);
    if (buttonEnable) group->interactable = true;
}

void ButtonComplete::DisableQuadRemoved() {
    ControlGame::Instance->DisableQuadRemoved(no);
}

}  // namespace Quillmoor
