/*
 * Shows and hides the level's title by switching the canvas layer and the title component
 * together, so neither is left behind alone. From Start on it also listens for the ad banner and
 * hands its height to the title, which moves its lower edge accordingly.
 */
#include "play/panel/CanvasGameTips.h"

#include "ads/ControlAds.h"
#include "engine/ui/Text.h"
#include "play/panel/TextGameTips.h"
#include "ui/follow/FollowAlpha.h"

namespace Quillmoor {

void CanvasGameTips::Start() {
    ControlAds::Instance->OnBannerVisibility.Subscribe(*this, [this](float f) { OnBannerVisibility(f); });
    ControlAds::Instance->OnBannerInvisibility.Subscribe(*this, [this](float f) { OnBannerInvisibility(f); });
}

void CanvasGameTips::Display(const std::string& tips) {
    node().Get<CanvasAlpha>()->Display();
    textGameTips->Display();
    textGameTips->node().Get<Text>()->text = tips;
}

void CanvasGameTips::Disappear() {
    node().Get<CanvasAlpha>()->Disappear();
    textGameTips->Disappear();
}

void CanvasGameTips::OnBannerVisibility(float height) {
    textGameTips->MoveBottomButton(height);
}

void CanvasGameTips::OnBannerInvisibility(float height) {
    textGameTips->ResetBottomButton(height);
}

}  // namespace Quillmoor
