#pragma once

#include "base/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quillmoor {

/// Swaps the sprites that a template gave a widget for the current theme's sprites of the same names.
/// Each of its parts is optional.
class ImageTheme : public Component {
public:
    Ref<Image> image;
    /// Shows the theme's background.
    Ref<Image> imageBackground;
    /// Its target image and its pressed sprite.
    Ref<Button> button;
    /// A letter tile has several sprites and picks them itself: it subscribes here to hear when.
    Event<> imageQuad;

    void RefreshThemeUI();
    /// Shows the current theme's sprite of that one's name.
    void SetImageSprite(const SpritePtr& sprite);

private:
    void Start() override;
    void OnDestroy() override;

    /// The names last looked up. They outlast a sprite that one set lacks.
    std::string imageKey;
    std::string targetImageKey;
    std::string pressedSpriteKey;
};

}  // namespace Quillmoor
