#pragma once

#include "engine/text/ShapedText.h"
#include "engine/ui/Anchor.h"

namespace Quillmoor {

struct TextFormat {
    int fontSize = 40;
    Anchor alignment = Anchor::MiddleCenter;
    /// Aligns what is inked instead of the lines' boxes.
    bool alignByGeometry = false;
    bool wrap = true;
    /// Takes the largest size from `minSize` to `maxSize` that fits, instead of `fontSize`.
    bool bestFit = false;
    int minSize = 10;
    /// 0 stands for `fontSize`.
    int maxSize = 0;
    /// The height of a line, in font sizes. Capitals stand in its middle.
    float lineHeight = 1.2f;
    /// Whether the tags b, size and color are obeyed.
    bool richText = true;

    bool operator==(const TextFormat&) const = default;
};

/// A text set into a rectangle. All positions are in that rectangle's space.
struct TextLayout {
    struct PlacedGlyph {
        /// Its place in `ShapedText::Glyphs`.
        int glyph;
        /// On the baseline.
        Vec2 position;
        float size;
    };

    std::vector<PlacedGlyph> glyphs;
    /// One for each 16-bit unit of the text without its tags: as wide as the character, as high as its line.
    std::vector<Rect> characters;
    /// After best fit.
    int fontSize = 0;
    int lineCount = 0;
    /// Of the lines' boxes together.
    Vec2 size;
    /// Around all that is drawn.
    Rect ink;
    /// Too wide, too high, or broken in the middle of a word.
    bool overflows = false;

    static TextLayout Set(const ShapedText& text, const TextFormat& format, const Rect& box);
};

}  // namespace Quillmoor
