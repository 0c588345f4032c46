#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

class AdChoices;
class JavaObject;

/// The view of a native advert in the bottom strip. Native adverts are off, so the game makes none.
class NativeAdArea : public Component {
public:
    static const Prefab prefab;

    Ref<Node> content;
    Ref<CanvasGroup> group;
    Ref<Image> imageMediaBackground;
    Ref<Node> rectLoading, rectIcon, rectMedia, rectCallToAction;
    Ref<Text> textAdName, textSponsored, textBody, textCallToAction;
    Ref<AdChoices> adChoices;

    void Init(std::shared_ptr<JavaObject> nativeAd);
    void Show();
    /// Fades, and removes itself.
    void Hide();
    /// Cuts a long name short.
    void CheckAdNameLength();

    void OnNativeAdShow() { isShow = true; }
    /// The SDK draws over the game, so the advert has to go while something covers it.
    void OnHideGraphic() { content->SetActive(false); }
    void OnShowGraphic() { content->SetActive(true); }

private:
    void Update() override;

    std::shared_ptr<JavaObject> nativeAndroidObject;
    bool isShow = false;
};

}  // namespace Quillmoor
