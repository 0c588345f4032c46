#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class CanvasBottomContent;

/// The band along the bottom of the game screen. Its content is built when it is first shown.
class CanvasImagesBottom : public Component {
public:
    static inline Ref<CanvasImagesBottom> Instance;
    static const Prefab prefab;

    /// The content's template, in "Prefabs/CanvasContent".
    std::string preBottomContentName;

    void Display();
    void Disappear();

    void ShowCongratsQuads();
    void HideCongratsQuads();
    void ShowNativeAd();
    void HideNativeAd();

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    void GenerateBottomContent();
    void OnBannerVisibility(float height);
    void OnBannerInvisibility(float height);

    Ref<CanvasBottomContent> bottomContent;
};

}  // namespace Quillmoor
