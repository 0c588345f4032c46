#pragma once

#include "engine/ui/Image.h"

namespace Quillmoor {

/// Switches an image between two sprites.
class UIToggleNew : public Component {
public:
    Ref<Image> imageSource;
    /// Open, then closed.
    std::array<SpritePtr, 2> sprites;

    void Open() { imageSource->sprite = sprites[0]; }
    void Close() { imageSource->sprite = sprites[1]; }
};

}  // namespace Quillmoor
