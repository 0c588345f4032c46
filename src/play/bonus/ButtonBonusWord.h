#pragma once

#include "engine/motion/ClipPlayer.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "play/bonus/BonusMeter.h"

namespace Quillmoor {

/// A bonus button that is animated by the clips "PingPong" and "Bonus". It is hidden until it is displayed.
class ButtonBonusWord : public BonusMeter {
public:
    static const Prefab prefab;

    Ref<ParticleSystem> ParticleSystemBonus;
    Ref<Button> button;
    Ref<CanvasGroup> group;
    Ref<ClipPlayer> buttonAnimation;

    /// A pulse, unless the reward is playing.
    void PlayAnimation();
    void PlayAnimationBonus();
    void ResetIsPlayBonus() { isPlayBonus = false; }
    void PlayParticle() { ParticleSystemBonus->Play(); }
    void Display();
    void Disappear();
    void SetInteractable(bool flag) { button->interactable = flag; }

private:
    void Update() override;

    float targetAlpha = 0;
    float alphaVelocity = 0;
    bool isPlayBonus = false;
};

}  // namespace Quillmoor
