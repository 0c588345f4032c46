/*
 * Measures text for the layout and draws it as one quad for each glyph. Both need a TextLayout,
 * which Refreshed makes in two stages, each redone only when its inputs change: shaping from the
 * string and its rich-text flag, then setting in a format and a rectangle. Drawing and the two
 * measuring axes have a cache each, so they do not displace one another's layout.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"

namespace Quillmoor {
namespace {

/// The fonts have one weight each, so bold is drawn by fattening.
constexpr float boldGrowth = 0.015f;
constexpr float endless = 1e5f;

}  // namespace

const TextLayout& Text::Refreshed(Cached& cached, const TextFormat& wanted, const Rect& rect) {
    if (!shaped || shapedFrom != text || shapedRich != format.richText) {
        shaped.emplace(format.richText ? StyledText::Parse(text) : StyledText::Plain(text));
        shapedFrom = text;
        shapedRich = format.richText;
        // These were set from the old shaping, and their format and rectangle alone would not show
        // that they are out of date.
        for (Cached* stale : {&drawn, &measured[0], &measured[1]}) stale->layout.reset();
    }
    if (!cached.layout || cached.format != wanted || cached.rect != rect) {
        cached = {wanted, rect, TextLayout::Set(*shaped, wanted, rect)};
    }
    return *cached.layout;
}

std::optional<float> Text::PreferredSize(int axis) {
    TextFormat natural = format;
    natural.bestFit = false;
    natural.alignment = Anchor::UpperLeft;
    // Endless width keeps lines from wrapping when the width is asked for. The height uses the
    // node's present width, which must be settled by then.
    const Rect room{{0, -endless}, {axis == 0 ? endless : node().Size().x, 0}};
    return Refreshed(measured[axis], natural, room).size[axis];
}

void Text::Draw(Painter& painter, const Rect& rect) {
    if (text.empty() || color.a <= 0) return;
    const TextLayout& layout = LayoutIn(rect);

    const auto drawAll = [&](const std::optional<Color>& plain, float grow, float drop) {
        for (const auto& [index, position, size] : layout.glyphs) {
            const auto& glyph = shaped->Glyphs()[index];
            const CharStyle& style = shaped->StyleOf(glyph.letter);
            const Color own = style.color.value_or(color.WithAlpha(1));
            // An effect replaces the letter's colour but keeps its transparency: a shadow of alpha
            // 0.5 on text of alpha 0.5 comes out at 0.25, before stateTint.
            const Color tint = plain.value_or(own.WithAlpha(1)) * stateTint * Color{1, 1, 1, own.a * color.a};
            if (tint.a <= 0) continue;
            const auto& [brush, box] =
                painter.GlyphFor(*glyph.font, glyph.index, size, grow + (style.bold ? boldGrowth : 0));
            const Vec2 pen = position - Vec2{0, drop * size};
            painter.Quad(brush, {pen + box.min * size, pen + box.max * size}, {{0, 0}, {1, 1}}, tint);
        }
    };
    // Painted from back to front. The shadow is grown by the outline's size, so that it matches
    // the rimmed letters.
    if (shadow.size != 0) drawAll(shadow.color, outline.size, shadow.size);
    if (outline.size > 0) drawAll(outline.color, outline.size, 0);
    drawAll(std::nullopt, 0, 0);
}

}  // namespace Quillmoor
