#pragma once

#include <memory>
#include <set>

#include "engine/Ambient.h"
#include "engine/render/Bitmap.h"
#include "engine/text/ShapedText.h"

namespace Quillmoor {

/// One typeface. All its measures are in ems, from the pen on the baseline.
class Font {
public:
    struct Raster {
        Bitmap bitmap;
        Rect box;
    };

    /// Nothing when the file is no font.
    static std::unique_ptr<Font> Open(const std::string& file, int number);
    ~Font();

    int Number() const;
    bool Has(char32_t character) const;
    /// Appends the glyphs of the letters from `begin` up to `end`.
    void Shape(std::u16string_view letters, int begin, int end, std::vector<ShapedText::Glyph>& glyphs);
    Rect InkOf(unsigned glyph) const;
    /// White on transparent, `pixels` to the em, fattened all round by `grow` ems.
    Raster Rasterise(unsigned glyph, int pixels, float grow);

private:
    struct Handles;
    explicit Font(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
};

/// The packaged typefaces, each opened when a character first needs it.
class Fonts : public Ambient<Fonts> {
public:
    /// The first that has the character. Otherwise the main one, and one log line; nothing when that is missing too.
    Font* For(char32_t character);

private:
    std::vector<std::unique_ptr<Font>> opened;
    std::set<char32_t> reportedMissing;
};

}  // namespace Quillmoor
