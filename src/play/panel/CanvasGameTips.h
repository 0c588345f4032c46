#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class TextGameTips;

/// The level intro: the level's title, shown while its board is being made.
class CanvasGameTips : public Component {
public:
    static inline Ref<CanvasGameTips> Instance;
    static const Prefab prefab;

    Ref<TextGameTips> textGameTips;

    void Display(const std::string& tips);
    void Disappear();

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    void OnBannerVisibility(float height);
    void OnBannerInvisibility(float height);
};

}  // namespace Quillmoor
