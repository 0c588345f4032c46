#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class CongratsQuads;
class NativeAdArea;

/// The band itself, which grows with the banner, and what stands on it after a win.
class CanvasBottomContent : public Component {
public:
    Ref<Node> rectImageBottom;
    Prefab preCongratsQuads;
    Prefab preNativeAdArea;
    /// None while native adverts are off.
    Ref<NativeAdArea> nativeAdArea;

    void Init(float bannerOffset) { OnBannerVisibility(bannerOffset); }
    void OnBannerVisibility(float height) { rectImageBottom->sizeDelta.y += height; }
    void OnBannerInvisibility(float height) { rectImageBottom->sizeDelta.y -= height; }

    /// Nothing while a row is still there.
    void ShowCongratsQuads(std::string_view word);
    void HideCongratsQuads();
    void ShowNativeAd();
    void HideNativeAd();

private:
    Ref<CongratsQuads> congratsQuads;
};

}  // namespace Quillmoor
