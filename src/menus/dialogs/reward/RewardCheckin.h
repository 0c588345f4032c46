#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

/// What comes out of a check-in gift box: an item or coins, before turning rays.
class RewardCheckin : public Component {
public:
    /// By `GameItemType`.
    std::array<Prefab, 3> preItem;
    Prefab preGold;
    Ref<Node> imageLight;
    Ref<Node> rewardContent;

    /// Up to 2 an item, beyond that coins.
    RewardCheckin& SetReward(int mode);

protected:
    void Start() override;
};

}  // namespace Quillmoor
