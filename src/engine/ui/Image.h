#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Quillmoor {

/// Shows a sprite in its node's rectangle, nine-sliced when the sprite has borders. Without a sprite it shows nothing.
class Image : public Graphic {
public:
    enum class Fill {
        /// From the left. A sliced sprite keeps both of its ends.
        Horizontal,
        /// From the bottom.
        Vertical,
        /// Clockwise from the top.
        Radial,
    };
    enum class Fit {
        Stretch,
        /// All of the sprite, in its own proportions.
        Contain,
        /// All of the rectangle, cropping the sprite.
        Cover,
    };

    SpritePtr sprite;
    /// Shown instead while set; a button's pressed look.
    SpritePtr overrideSprite;
    Fit fit = Fit::Stretch;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    /// Scales the nine-slice borders. They also shrink by themselves in a rectangle too small for them.
    float sliceScale = 1;
    /// Rounds the corners of a sprite that is not sliced.
    float cornerRadius = 0;

    void SetNativeSize();
    void Draw(Painter& painter, const Rect& rect) override;

private:
    void DrawSliced(Painter& painter, const Sprite& shown, Rect rect) const;
    void DrawWhole(Painter& painter, const Sprite& shown, const Rect& rect) const;
};

}  // namespace Quillmoor
