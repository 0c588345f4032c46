/*
 * Manages the strip at the bottom of the game screen, which holds either congratulations or a
 * native ad. The strip itself only fades and forwards calls; the work is done by a content object
 * loaded by name on the first Display. Until then the forwarded calls do nothing.
 */
#include "play/panel/CanvasImagesBottom.h"

#include "ads/ControlAds.h"
#include "play/panel/CanvasBottomContent.h"
#include "save/FileManager.h"
#include "services/LocalizationManager.h"
#include "ui/follow/FollowAlpha.h"

namespace Quillmoor {

void CanvasImagesBottom::Start() {
    ControlAds::Instance->OnBannerVisibility.Subscribe(*this, [this](float f) { OnBannerVisibility(f); });
    ControlAds::Instance->OnBannerInvisibility.Subscribe(*this, [this](float f) { OnBannerInvisibility(f); });
}

void CanvasImagesBottom::Display() {
    node().Get<CanvasAlpha>()->Display();
    if (!bottomContent) GenerateBottomContent();
}

void CanvasImagesBottom::Disappear() {
    node().Get<CanvasAlpha>()->Disappear();
}

void CanvasImagesBottom::GenerateBottomContent() {
    bottomContent =
        Prefab::Load(fmt::format("{}/{}", FileManager::Resource::canvasContentPrefabs, preBottomContentName))
            .Instantiate<CanvasBottomContent>(node());
    // Banner events that came before the content existed were dropped by the null checks below, so
    // the banner's present state has to be asked for here. With no banner the content starts from
    // height 0.
    bottomContent->Init(ControlAds::Instance->IsBannerVisibility() ? ControlAds::BannerHeight() : 0);
}

void CanvasImagesBottom::OnBannerVisibility(float height) {
    if (bottomContent) bottomContent->OnBannerVisibility(height);
}

void CanvasImagesBottom::OnBannerInvisibility(float height) {
    if (bottomContent) bottomContent->OnBannerInvisibility(height);
}

void CanvasImagesBottom::ShowCongratsQuads() {
    if (bottomContent) bottomContent->ShowCongratsQuads(LocalizationManager::Instance().GetText("Congrats"));
}

void CanvasImagesBottom::HideCongratsQuads() {
    if (bottomContent) bottomContent->HideCongratsQuads();
}

void CanvasImagesBottom::ShowNativeAd() {
    if (bottomContent) bottomContent->ShowNativeAd();
}

void CanvasImagesBottom::HideNativeAd() {
    if (bottomContent) bottomContent->HideNativeAd();
}

}  // namespace Quillmoor
