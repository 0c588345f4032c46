#pragma once

#include "ads/native/UniNativeAd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class AdChoices;
class Button;
class Text;

/// A layout that shows one native advert.
class UniNativeAdObject : public Component {
public:
    static const Prefab prefab;

    Ref<Text> advertiserName;
    Ref<Text> socialContext;
    Ref<Text> body;
    Ref<Text> sponsored;
    Ref<Text> headline;
    Ref<Node> mediaView;
    Ref<Node> iconImage;
    /// Has a text inside it.
    Ref<Button> callToActionButton;
    Ref<AdChoices> adChoices;

    void LoadResourceAndShowAd(JavaRef androidNativeAd);
    /// Replaces the advert that it holds.
    void LoadAd(JavaRef androidNativeAd);
    void ShowAd() { SetShown(true); }
    void HideAd() { SetShown(false); }
    /// Despite the name, true while it is shown.
    bool isHidden() const { return node().IsActive(); }

    const std::shared_ptr<UniNativeAd>& getNativeAd() const { return nativeAd; }
    /// Hides the advert and lets go of it; whoever took it with `getNativeAd` keeps it whole.
    void Reset();

protected:
    void OnEnable() override;
    void OnDestroy() override { nativeAd.reset(); }

private:
    void SetShown(bool isShown);
    void FillLayout();

    std::shared_ptr<UniNativeAd> nativeAd;
};

}  // namespace Quillmoor
