#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopBox.h"

namespace Quillmoor {

/// Offers a full bonus meter's coins, or three times as many for a video. The bonus button does the paying.
class PopBoxAskBonusReward : public PopBox {
public:
    Ref<Text> message;
    Ref<Text> count;
    Ref<Button> collect;
    Ref<Button> triple;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Quillmoor
