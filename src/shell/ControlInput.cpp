/*
 * Polls the platform in Update and raises the touch, escape and click events through the same
 * gated queries that other code can call directly. The queries read the switches of the one
 * instance, so Awake must have set it first.
 */
#include "shell/ControlInput.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "util/ExtensionMethods.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {

bool ControlInput::IsTouching() {
    return InputEnable() && PlatformUtility::IsTouching();
}

bool ControlInput::IsClick() {
    return InputEnable() && PlatformUtility::IsClick();
}

bool ControlInput::IsPressEscape() {
    return InputEnable() && EscapeEnable() && Input::WasPressed(Input::backKey);
}

Vec2 ControlInput::TouchPosition() {
    return PlatformUtility::GetTouchPosition();
}

void ControlInput::SetInputEnable(bool enable) {
    Instance->inputEnable = CurrentEventSystem().enabled = enable;
}

void ControlInput::DisableInput(float duration) {
    SetInputEnable(false);
    if (duration >= 0) ExtensionMethods::StartWaitAndDo(*Instance, duration, [] { SetInputEnable(true); });
}

bool ControlInput::MultiTouchEnabled() {
    return Input::Current().multiTouchEnabled;
}

void ControlInput::SetMultiTouchEnabled(bool enable) {
    Input::Current().multiTouchEnabled = enable;
}

EventSystem& ControlInput::CurrentEventSystem() {
    return EventSystem::Current();
}

// A held finger masks the back key for that frame. The click is tested apart, so a frame that
// reports both a touch and a click raises both.
void ControlInput::Update() {
    if (IsTouching()) {
        onTouch.Raise();
    } else if (IsPressEscape()) {
        onEscape.Raise();
    }
    if (IsClick()) onClick.Raise();
}

}  // namespace Quillmoor
