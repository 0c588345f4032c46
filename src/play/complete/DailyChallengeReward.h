#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

/// The card with the three items that today's challenge pays.
class DailyChallengeReward : public Component {
public:
    Prefab preItem;
    Ref<Node> rectItemMagnifier, rectItemHint, rectItemShuffle;

protected:
    void Start() override { Init(); }

private:
    void Init();
};

}  // namespace Quillmoor
