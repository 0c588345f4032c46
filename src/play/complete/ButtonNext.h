#pragma once

#include "engine/motion/ClipPlayer.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Button.h"

namespace Quillmoor {

/// The button that leads to the next level. It pops in and then plays its clips, each of which calls up the next:
/// it folds the won level's number away, bounces back with the new one, and keeps nudging the player.
class ButtonNext : public Component {
public:
    static constexpr char imageClip[] = "ButtonNextImage";
    static constexpr char pingPongClip[] = "ButtonNextPingPong";
    static constexpr char tipsClip[] = "ButtonNextTips";

    Ref<Button> button;
    Ref<Node> textNext;
    std::vector<Ref<ParticleSystem>> particleSystems;
    /// Whether it may nudge.
    bool EnableTips = false;

    void Display();
    void Disappear();

    void PlayAnimationImage() { buttonAnimation->Play(imageClip); }
    void PlayAnimation() { buttonAnimation->Play(pingPongClip); }
    void PlayAnimationTips();
    void StopAnimationAll() { buttonAnimation->Stop(); }
    void PlayParticleSystem();
    void UpLevelButtonNext();
    void ButtonDown();
    void ButtonUp() { textNext->SetScale(1); }

protected:
    void Awake() override;

private:
    enum class Phase { Idle, Growing, Settling, Shrinking };

    void Update() override;
    /// Answers whether it has arrived.
    bool ScaleToward(float target, float smoothTime);

    Ref<ClipPlayer> buttonAnimation;
    Phase phase = Phase::Idle;
    float velocity = 0;
};

}  // namespace Quillmoor
