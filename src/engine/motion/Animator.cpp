/*
 * Plays clips as states: after advancing the clip, Update takes the first listed transition that
 * leaves it and whose condition holds, at most one per call.
 */
#include "engine/motion/Animator.h"

namespace Quillmoor {

void Animator::SetBool(std::string_view flag, bool value) {
    if (value) {
        raised.emplace(flag);
    } else {
        raised.erase(std::string(flag));
    }
}

void Animator::Update() {
    ClipPlayer::Update();
    for (const auto& [from, to, flag, when] : transitions) {
        if (from == CurrentClip() && (flag.empty() ? !IsPlaying() : GetBool(flag) == when)) return Play(to);
    }
}

}  // namespace Quillmoor
