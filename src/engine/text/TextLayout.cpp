/*
 * Sets a shaped text into a box: breaks it into lines, measures them and gives every letter and
 * drawn glyph a position. Constructing a typesetter does the breaking and measuring for one font
 * size, after which it can be asked whether the result fits or to place it. Best fit builds one
 * for each size that it tries. The glyphs are measured in ems, so a trial needs no new shaping.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

namespace Quillmoor {
namespace {

/// Of the main typeface, in ems.
constexpr float capHeight = 0.705f;
/// A box that was sized to a text must not be found too small for it through rounding.
constexpr float slack = 0.51f;

/// Breaks a text into lines at one font size, and places them.
class Typesetter {
public:
    Typesetter(const ShapedText& text, const TextFormat& format, const Rect& box, int fontSize)
        : text(text), format(format), box(box), fontSize(fontSize), advances(text.Letters().size()) {
        // Several glyphs of one letter add up. A letter without a glyph of its own, such as the
        // second of a ligature, keeps 0.
        for (const auto& glyph : text.Glyphs()) advances[glyph.letter] += glyph.advance * SizeOf(glyph.letter);
        const int length = static_cast<int>(advances.size());
        // Each line takes at least one letter, so this ends. An empty text gets no line.
        for (int begin = 0; begin < length; begin = lines.back().end) AddLine(begin, EndOfLine(begin));
    }

    bool Fits() const {
        // One line may stand in a box as low as its font size: what it then lacks is only air.
        const float neededHeight = lines.size() == 1 ? std::min(size.y, lines[0].fontSize) : size.y;
        return !splitsAWord && size.x <= box.Width() + slack && neededHeight <= box.Height() + slack;
    }

    TextLayout Place() const {
        TextLayout layout{.characters = std::vector<Rect>(advances.size()),
                          .fontSize = fontSize,
                          .lineCount = static_cast<int>(lines.size()),
                          .size = size,
                          .overflows = !Fits()};
        const Vec2 share = FractionOf(format.alignment);
        // Upwards is positive. With a box of 100, lines of 48 and a share of 0.5, the first line
        // starts 26 below the top edge.
        float top = box.max.y - (box.Height() - size.y) * (1 - share.y);
        std::size_t nextGlyph = 0;
        for (const Line& line : lines) {
            const float height = line.fontSize * format.lineHeight;
            const float left = box.min.x + (box.Width() - line.width) * share.x;
            float x = left;
            for (int letter = line.begin; letter < line.end; x += advances[letter++]) {
                layout.characters[letter] = {{x, top - height}, {x + advances[letter], top}};
            }
            // This centres the capitals: for size 40 and height 48 they are 28.2 high, so the
            // baseline lies 38.1 below the top, with 9.9 free above and below.
            PlaceGlyphs(layout, nextGlyph, line.end, {left, top - (height + capHeight * line.fontSize) / 2});
            top -= height;
        }
        layout.ink = InkOf(layout);
        // Needs the ink found just before.
        if (format.alignByGeometry) AlignInk(layout);
        return layout;
    }

private:
    struct Line {
        int begin;
        int end;
        float width;
        float fontSize;
    };

    /// A size tag keeps its proportion to the rest when best fit shrinks the text.
    float SizeOf(int letter) const {
        // With a text size of 40, a tag of 60 becomes 30 when best fit tries 20. The lower limit
        // of 1 avoids dividing by zero.
        const float tagged = text.StyleOf(letter).size;
        return tagged > 0 ? tagged * fontSize / std::max(format.fontSize, 1) : fontSize;
    }

    bool IsBlank(int letter) const { return text.Letters()[letter] <= u' '; }

    int EndOfLine(int begin) {
        float width = 0;
        for (int letter = begin; letter < std::ssize(advances); ++letter) {
            // The line break belongs to the line that it ends.
            if (text.Letters()[letter] == u'\n') return letter + 1;
            width += advances[letter];
            // Blanks may hang over the edge, and a letter without an advance stays with the one
            // before it.
            const bool sticksOut = width > box.Width() + slack && advances[letter] > 0 && !IsBlank(letter);
            // The first letter is kept however narrow the box, or the line would be empty and the
            // loop over lines would not end.
            if (!format.wrap || !sticksOut || letter == begin) continue;
            // Starts at the letter that sticks out, since the line may end right before it.
            for (int at = letter; at > begin; --at) {
                if (text.CanBreakBefore(at)) return at;
            }
            // Makes the size count as not fitting, so best fit prefers a smaller one to a split
            // word.
            splitsAWord = true;
            return letter;
        }
        return static_cast<int>(advances.size());
    }

    void AddLine(int begin, int end) {
        Line line{begin, end, 0, 0};
        float pen = 0;
        for (int letter = begin; letter < end; ++letter) {
            pen += advances[letter];
            // Blanks at the end do not widen the line, so they do not push aligned text aside.
            // Those in between count once an inked letter follows.
            if (!IsBlank(letter)) line.width = pen;
            // A line break has a size as well, which gives an otherwise empty line its height.
            line.fontSize = std::max(line.fontSize, SizeOf(letter));
        }
        size = {std::max(size.x, line.width), size.y + line.fontSize * format.lineHeight};
        lines.push_back(line);
    }

    // `next` carries on from one line to the next, which relies on the glyphs being in the order
    // of their letters.
    void PlaceGlyphs(TextLayout& layout, std::size_t& next, int endLetter, Vec2 pen) const {
        for (const auto& glyphs = text.Glyphs(); next < glyphs.size() && glyphs[next].letter < endLetter; ++next) {
            const auto& glyph = glyphs[next];
            const float em = SizeOf(glyph.letter);
            // A space is not drawn and so adds no ink, but the pen still moves past it. A glyph
            // without an advance is kept.
            if (text.Letters()[glyph.letter] != u' ' || glyph.advance == 0) {
                layout.glyphs.push_back({static_cast<int>(next), pen + glyph.offset * em, em});
            }
            pen.x += glyph.advance * em;
        }
    }

    Rect InkOf(const TextLayout& layout) const {
        std::optional<Rect> ink;
        for (const auto& [index, position, em] : layout.glyphs) {
            const Rect own = text.Glyphs()[index].font->InkOf(text.Glyphs()[index].index);
            const Rect placed{position + own.min * em, position + own.max * em};
            // The first glyph starts the union; an empty rectangle would draw the origin into it.
            ink = placed.Union(ink.value_or(placed));
        }
        return ink.value_or(Rect{});
    }

    void AlignInk(TextLayout& layout) const {
        if (layout.glyphs.empty()) return;
        const Vec2 share = FractionOf(format.alignment);
        // Moves the ink's anchor point onto the box's. Glyphs and character boxes shift alike, so
        // they still match.
        const Vec2 shift = box.PointAt(share) - layout.ink.PointAt(share);
        layout.ink = {layout.ink.min + shift, layout.ink.max + shift};
        for (auto& glyph : layout.glyphs) glyph.position += shift;
        for (Rect& character : layout.characters) character = {character.min + shift, character.max + shift};
    }

    const ShapedText& text;
    const TextFormat& format;
    const Rect& box;
    int fontSize;
    // By letter, at this font size and with size tags applied.
    std::vector<float> advances;
    std::vector<Line> lines;
    Vec2 size;
    bool splitsAWord = false;
};

int BestFontSize(const ShapedText& text, const TextFormat& format, const Rect& box) {
    int high = std::max(1, format.maxSize > 0 ? format.maxSize : format.fontSize);
    if (Typesetter(text, format, box, high).Fits()) return high;
    int low = std::clamp(format.minSize, 1, high);
    // `high` is known not to fit, unless it equals `low`. From 10 to 40 this tries 25, then 17 or
    // 32. The smallest size is returned untested when nothing larger fits, so the layout may still
    // overflow.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (Typesetter(text, format, box, middle).Fits() ? low : high) = middle;
    }
    return low;
}

}  // namespace

TextLayout TextLayout::Set(const ShapedText& text, const TextFormat& format, const Rect& box) {
    return Typesetter(text, format, box, format.bestFit ? BestFontSize(text, format, box) : format.fontSize).Place();
}

}  // namespace Quillmoor
