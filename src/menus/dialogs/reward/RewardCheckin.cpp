/*
 * Turns the rays without end and places the chosen reward in front of them.
 */
#include "menus/dialogs/reward/RewardCheckin.h"

#include "engine/motion/Tween.h"

namespace Quillmoor {

void RewardCheckin::Start() {
    constexpr float turnTime = 16;
    RotateBy(*imageLight, 360, turnTime).SetEase(Ease::Linear).SetLoops(Tween::forever);
}

// A negative mode counts as 0; 2 still gives the last item, 3 gives coins.
RewardCheckin& RewardCheckin::SetReward(int mode) {
    (mode < std::ssize(preItem) ? preItem[std::max(mode, 0)] : preGold).Instantiate(*rewardContent);
    return *this;
}

}  // namespace Quillmoor
