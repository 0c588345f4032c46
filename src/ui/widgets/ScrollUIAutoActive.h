#pragma once

#include "engine/scene/Component.h"

namespace Quillmoor {

/// Switches a list element's content off while the element is outside the visible window.
class ScrollUIAutoActive : public Component {
public:
    Ref<Node> Content;

    /// The window's height and its centre's y, in the world.
    void Init(float height, float offset) {
        visibleHeight = height;
        visibleOffset = offset;
    }

private:
    void Update() override {
        const float y = node().WorldPosition().y - visibleOffset;
        const Rect own = node().LocalRect();
        const bool visible = y + own.max.y > -visibleHeight / 2 && y + own.min.y < visibleHeight / 2;
        if (Content->IsActive() != visible) Content->SetActive(visible);
    }

    float visibleHeight = 0;
    float visibleOffset = 0;
};

}  // namespace Quillmoor
