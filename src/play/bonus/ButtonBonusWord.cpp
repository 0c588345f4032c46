/*
 * Drives the fades and clips of a bonus button: Update eases alpha toward targetAlpha, which
 * Display and Disappear switch together with the button's taps.
 */
#include "play/bonus/ButtonBonusWord.h"

namespace Quillmoor {

void ButtonBonusWord::Update() {
    BonusMeter::Update();
    Follow(group->alpha, targetAlpha, alphaVelocity);
}

void ButtonBonusWord::PlayAnimation() {
    if (!isPlayBonus) buttonAnimation->Play("PingPong");
}

void ButtonBonusWord::PlayAnimationBonus() {
    // Equals the length of the Bonus clip, so pulses stay blocked until it ends.
    constexpr float bonusTime = 1.2f;
    buttonAnimation->Play("Bonus");
    isPlayBonus = true;
    Invoke("ResetIsPlayBonus", bonusTime, [this] { ResetIsPlayBonus(); });
}

void ButtonBonusWord::Display() {
    targetAlpha = 1;
    SetInteractable(true);
}

void ButtonBonusWord::Disappear() {
    targetAlpha = 0;
    SetInteractable(false);
}

}  // namespace Quillmoor
