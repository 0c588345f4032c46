#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

/// The game's name in letter tiles. It can glide in from another place, and let its letters jump.
class LogoAnimation : public Component {
public:
    static const Prefab prefab;

    /// Each with the clips "Idle" and "Jump".
    std::vector<Ref<Animator>> letterAnimators;
    /// The rest between two rounds of jumps.
    float waitTime = 5;

    /// Moves it away from where it is laid out, until `PlayAnimation` brings it back.
    void Init(Vec2 position, Vec2 scale);
    void PlayAnimation();
    void PlayJump();

private:
    Routine LetterJump();

    Vec2 presetPosition;
    Vec2 presetScale;
    RunningRoutine jumping;
};

}  // namespace Quillmoor
