#pragma once

#include "engine/motion/Tween.h"
#include "ui/popup/PopBox.h"

namespace Quillmoor {

/// Offers coins for a video on the way out of the shop. Its data is false for the offer, and true for the claim
/// that follows a watched video.
class PopBoxFreeCoins : public PopBox {
public:
    Ref<Node> rectMessage, rectWatch, rectClaim;

    void Init(const std::any& data) override;
    void HideHandler() override;

private:
    void Update() override;

    void GenerateOffer();
    void GenerateClaim();
    void OnClickClaim();
    void OnClickWatch();
    void SetButtonsEnable(bool enable);
    void Finish();
    void OnVideoReady();
    /// Back on its template's pivot, to that x.
    Tween Slide(Node& slot, float x);

    bool isClaim = false;
    /// What the advert controller has reported since the last frame.
    bool isFinish = false;
    bool isEscape = false;
    bool isRewardSuccess = false;
    /// Closing leaves the shop too.
    bool isNotifyShop = true;

    float watchX = 0;
    float claimX = 0;
    Ref<ButtonNormal> buttonVideo;
    Ref<ButtonNormal> buttonWatch;
    Ref<ButtonNormal> buttonClaim;
};

}  // namespace Quillmoor
