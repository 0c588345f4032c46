/*
 * Fades a cover in and out and switches input along with it. Input returns as the fade-out starts,
 * not when it ends.
 */
#include "ui/chrome/BlackCover.h"

#include "engine/motion/Tween.h"
#include "shell/ControlInput.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.25f;

}  // namespace

void BlackCover::Show() {
    ControlInput::SetInputEnable(false);
    group->alpha = 0;
    KillTweens(*group);
    FadeTo(*group, 1, fadeTime).OnComplete(*this, [this] { OnShowComplete.Raise(); });
}

void BlackCover::Hide() {
    ControlInput::SetInputEnable(true);
    // Hiding during the fade-in also drops its pending `OnShowComplete`.
    KillTweens(*group);
    FadeTo(*group, 0, fadeTime).OnComplete(*this, [this] {
        // Raised before the destruction, while the cover still exists for its listeners.
        OnHideComplete.Raise();
        DestroySelf();
    });
}

void BlackCover::HideImmediate() {
    ControlInput::SetInputEnable(true);
    KillTweens(*group);
    DestroySelf();
}

}  // namespace Quillmoor
