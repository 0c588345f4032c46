#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Quillmoor {

/// Shows UTF-8 text in its node's rectangle. Text that does not fit is drawn all the same.
class Text : public Graphic {
public:
    /// A rim around the letters, or a copy of them underneath. Its alpha follows the text's.
    struct Effect {
        Color color = Color::Clear();
        /// As a share of the font size, so that it shrinks with the text.
        float size = 0;
    };

    std::string text;
    TextFormat format;
    Effect outline;
    /// Offset downwards by its size.
    Effect shadow;

    /// The width of the longest line, unwrapped, at the full font size.
    float PreferredWidth() { return *PreferredSize(0); }
    /// The height at the node's present width and the full font size.
    float PreferredHeight() { return *PreferredSize(1); }
    /// As drawn now: the size that best fit chose, the box of every character, and whether it all fits.
    const TextLayout& Layout() { return LayoutIn(node().LocalRect()); }

    void Draw(Painter& painter, const Rect& rect) override;
    std::optional<float> PreferredSize(int axis) override;

private:
    /// The last layout, with everything that it was made from.
    struct Cached {
        TextFormat format;
        Rect rect;
        std::optional<TextLayout> layout;
    };

    const TextLayout& LayoutIn(const Rect& rect) { return Refreshed(drawn, format, rect); }
    const TextLayout& Refreshed(Cached& cached, const TextFormat& wanted, const Rect& rect);

    std::optional<ShapedText> shaped;
    std::string shapedFrom;
    bool shapedRich = false;
    Cached drawn;
    Cached measured[2];
};

}  // namespace Quillmoor
