/*
 * Drives the button's pop-in, its clips and its reaction to a press. Display grows the node to
 * 1.1, settles it at 1 and then plays the image clip. Disappear also stops the clips, since some
 * of them set the same scale that Update is shrinking. The ClipPlayer must be on the node before
 * Awake.
 */
#include "play/complete/ButtonNext.h"

#include "play/panel/CanvasGameText.h"

namespace Quillmoor {

void ButtonNext::Awake() {
    buttonAnimation = node().Get<ClipPlayer>();
    buttonAnimation->clips[pingPongClip].speed = 2;
}

void ButtonNext::Display() {
    phase = Phase::Growing;
    // The last clip may have been stopped with the caption folded away.
    textNext->SetScale(1);
}

void ButtonNext::Disappear() {
    phase = Phase::Shrinking;
    StopAnimationAll();
}

void ButtonNext::Update() {
    constexpr float smoothTime1 = 0.1f;
    constexpr float smoothTime2 = 0.03f;
    if (phase == Phase::Growing) {
        if (ScaleToward(1.1f, smoothTime1)) phase = Phase::Settling;
    } else if (phase == Phase::Settling && ScaleToward(1, smoothTime2)) {
        phase = Phase::Idle;
        PlayAnimationImage();
    } else if (phase == Phase::Shrinking && ScaleToward(0, smoothTime1)) {
        phase = Phase::Idle;
    }
}

bool ButtonNext::ScaleToward(float target, float smoothTime) {
    const float scale = SmoothDamp(node().scale.x, target, velocity, smoothTime);
    // Damping creeps up on its target ever more slowly, so within 0.01 the scale snaps to it and
    // the phase can end.
    const bool arrived = std::abs(scale - target) < 0.01f;
    node().SetScale(arrived ? target : scale);
    return arrived;
}

void ButtonNext::PlayAnimationTips() {
    StopAnimationAll();
    if (EnableTips) buttonAnimation->Play(tipsClip);
}

void ButtonNext::PlayParticleSystem() {
    for (const auto& particles : particleSystems) particles->Play();
}

void ButtonNext::UpLevelButtonNext() {
    CanvasGameText::Instance->UpLevelButtonNext();
}

void ButtonNext::ButtonDown() {
    if (button->interactable) textNext->SetScale(0.9f);
}

}  // namespace Quillmoor
