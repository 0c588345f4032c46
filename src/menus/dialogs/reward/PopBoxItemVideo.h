#pragma once

#include "config/GameItemType.h"
#include "config/RewardRequestSource.h"
#include "engine/scene/Prefab.h"
#include "ui/popup/PopBox.h"

namespace Quillmoor {

/// Offers one use of an item for a video or for coins. Its data is the `GameItemType`. Nothing opens it at present.
class PopBoxItemVideo : public PopBox {
public:
    Ref<Node> message, video, pay;
    Prefab preVideoContent;
    Prefab prePayContent;

    static bool isShow() { return static_cast<bool>(shown); }

    void Init(const std::any& data) override;
    void HideHandler() override { shown = nullptr; }

    int GetItemPrice() const;
    RewardRequestSource GetRewardRequestSource() const;

protected:
    void Start() override;

private:
    static inline Ref<PopBoxItemVideo> shown;

    void GenerateUI();
    void OnClickVideo();
    void OnClickPay();
    void CloseAndUse();
    bool TryUse(bool free) const;

    GameItemType itemType = GameItemType::Shuffle;
};

}  // namespace Quillmoor
