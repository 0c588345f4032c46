#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "ui/popup/PopBox.h"

namespace Quillmoor {

class ImageThemeUnlock;

/// Celebrates a theme that was just bought.
class PopBoxThemeUnlock : public PopBox {
public:
    Prefab preThemeUnlock;
    Ref<Node> rectLightRotate, rectUnlock, rectText, rectOK;
    /// They ripple outwards, one after another.
    std::vector<Ref<Image>> imageLights;
    float rotateDuration = 12;
    float lightDuration = 1.2f;
    float spanTime = 0.35f;
    float loopWaitTime = 0.6f;

    void ShowHandler() override;
    void ShowCompleteHandler() override;

private:
    Routine PlayLights();

    Ref<ImageThemeUnlock> themeUnlock;
};

}  // namespace Quillmoor
