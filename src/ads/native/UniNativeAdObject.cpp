/*
 * Ties a native advert to a layout: loading makes a UniNativeAd, registers the layout's nodes as
 * its areas and copies its texts into the labels. Showing and hiding switch the scene node and the
 * Android view together.
 */
#include "ads/native/UniNativeAdObject.h"

#include "ads/sdk/SdkCalls.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

void UniNativeAdObject::OnEnable() {
    const ScreenRect media = GetGameObjectRect(mediaView.get(), Camera::Current());
    Log::Info("(x:{}, y:{}, width:{}, height:{})", media.x, media.y, media.width, media.height);
}

void UniNativeAdObject::LoadResourceAndShowAd(JavaRef androidNativeAd) {
    if (!IsLive()) ShowAd();
    LoadAd(std::move(androidNativeAd));
}

void UniNativeAdObject::LoadAd(JavaRef androidNativeAd) {
    // Dispose empties the old advert for everyone who holds it through getNativeAd, unlike Reset
    // below, which drops only this share.
    if (nativeAd) nativeAd->Dispose();
    nativeAd = std::make_shared<UniNativeAd>();
    nativeAd->CreateHandler(node());

    SdkCalls::Direct([&] {
        nativeAd->LoadAd(androidNativeAd);
        nativeAd->BaseRegisterGameObjectsForInteraction(&node(), mediaView.get(), &callToActionButton->node(),
                                                        iconImage.get(), &headline->node());
        Log::Info("Native ad loaded.");
        // Comes after the advert's own LoadAd, which is what fills the texts that are copied here.
        FillLayout();
    });
}

void UniNativeAdObject::FillLayout() {
    advertiserName->text = nativeAd->AdvertiserName;
    socialContext->text = nativeAd->SocialContext;
    body->text = nativeAd->Body;
    sponsored->text = nativeAd->SponsoredTranslation;
    headline->text = nativeAd->Headline;
    callToActionButton->node().GetInChildren<Text>()->text = nativeAd->CallToAction;
}

void UniNativeAdObject::SetShown(bool isShown) {
    node().SetActive(isShown);
    if (nativeAd) nativeAd->SetViewVisible(isShown);
}

void UniNativeAdObject::Reset() {
    // Must precede the release, because SetShown reaches the Android view through nativeAd.
    HideAd();
    nativeAd.reset();
}

}  // namespace Quillmoor
