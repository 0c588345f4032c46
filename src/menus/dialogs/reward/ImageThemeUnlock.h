#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Quillmoor {

/// The padlock that springs open when a theme has been bought.
class ImageThemeUnlock : public Component {
public:
    /// The shackle.
    Ref<Node> rect1;

    void ToUnlock() { RotateTo(*rect1, openAngle, openTime); }

private:
    static constexpr float openAngle = -35;
    static constexpr float openTime = 0.5f;
};

}  // namespace Quillmoor
