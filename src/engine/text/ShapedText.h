#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace Quillmoor {

class Font;

/// What the tags b, size and color say about a character.
struct CharStyle {
    bool bold = false;
    /// 0 for the text's own.
    float size = 0;
    std::optional<Color> color;

    bool operator==(const CharStyle&) const = default;
};

/// A text without its tags, with a style for each of its 16-bit units.
struct StyledText {
    std::u16string letters;
    std::vector<CharStyle> styles;

    /// Anything that is not a well-formed tag stays in the text.
    static StyledText Parse(std::string_view markup);
    static StyledText Plain(std::string_view text);
};

/// A text turned into glyphs, in ems: the part of layout that depends neither on the font size nor on the box.
class ShapedText {
public:
    struct Glyph {
        Font* font;
        unsigned index;
        /// The first letter that it stands for.
        int letter;
        float advance;
        Vec2 offset;
    };

    explicit ShapedText(StyledText styled);

    const std::u16string& Letters() const { return text.letters; }
    const CharStyle& StyleOf(int letter) const { return text.styles[letter]; }
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    /// Whether a line may begin at this letter.
    bool CanBreakBefore(int letter) const;

private:
    StyledText text;
    std::vector<Glyph> glyphs;
    /// Found when first asked for: most texts fit on one line.
    mutable std::vector<bool> breaks;
};

}  // namespace Quillmoor
