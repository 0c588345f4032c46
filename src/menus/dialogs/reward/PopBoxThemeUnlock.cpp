/*
 * Fills the dialog when it is shown, and once it is fully in, opens the padlock and starts an
 * endless ripple of lights, so the padlock made in the first step must exist by the second.
 */
#include "menus/dialogs/reward/PopBoxThemeUnlock.h"

#include "engine/motion/Tween.h"
#include "menus/dialogs/reward/ImageThemeUnlock.h"
#include "ui/widgets/ButtonNormal.h"

namespace Quillmoor {

void PopBoxThemeUnlock::ShowHandler() {
    AddText(*rectText, "ThemeUnlockBody");
    AddButton(*rectOK, ButtonNormal::prefab, "", [this] { Close(); }).SetText("OK");
    themeUnlock = preThemeUnlock.Instantiate<ImageThemeUnlock>(*rectUnlock);
    RotateBy(*rectLightRotate, -360, rotateDuration).SetEase(Ease::Linear).SetLoops(Tween::forever);
    for (const auto& light : imageLights) light->color = Color::Clear();
}

void PopBoxThemeUnlock::ShowCompleteHandler() {
    themeUnlock->ToUnlock();
    Run(PlayLights());
}

Routine PopBoxThemeUnlock::PlayLights() {
    while (true) {
        for (const auto& light : imageLights) {
            light->color = Color::White();
            light->node().SetScale(1);
            ScaleTo(light->node(), 1.4f, lightDuration);
            // With a duration of 1.2 the fade waits 0.6 seconds and takes 0.6, so it ends together
            // with the growth.
            FadeTo(*light, 0, lightDuration / 2).SetDelay(lightDuration / 2);
            co_await Seconds(spanTime);
        }
        co_await Seconds(lightDuration + loopWaitTime);
    }
}

}  // namespace Quillmoor
