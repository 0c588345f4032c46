/*
 * Shapes, measures and draws the glyphs of font files. HarfBuzz and FreeType each open the same
 * file, so the glyph indices that `Shape` gets from one are valid for `Rasterise` in the other.
 * Measures are in ems, which makes them independent of the pixel size. `Fonts::For` picks the font
 * for a character and opens files only as the search reaches them.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "base/Log.h"
#include "engine/assets/Resources.h"

namespace Quillmoor {
namespace {

// Searched in this order. A font's place here is also its number and its slot in `opened`.
constexpr std::string_view fallbackOrder[] = {"Fonts/Latin", "Fonts/Thai", "Fonts/Cjk"};

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class Handle, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<release>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

/// FreeType's glyph transformations replace the glyph that they are handed.
template <class Transformation>
bool Transform(OwnedGlyph& glyph, Transformation transformation) {
    // Ownership is let go during the call, because on success FreeType frees the old glyph and
    // puts a new one in `raw`. On failure `raw` is still the old one, and is taken back.
    FT_Glyph raw = glyph.release();
    const bool failed = transformation(&raw);
    glyph.reset(raw);
    return !failed;
}

}  // namespace

struct Font::Handles {
    int number = 0;
    float perUnit = 0;
    // Members are destroyed from the last to the first, so the stroker and the face go before the
    // library they belong to.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    Owned<hb_font_t*, hb_font_destroy> shaper;
    Owned<hb_buffer_t*, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Font::Font(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

// Defined here because the deletion of `Handles` needs its full type.
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::string& file, int number) {
    auto handles = std::make_unique<Handles>(number);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // Stops at the first failure and leaves the later handles null. All three get their owners
    // before the check, so whatever did open is released.
    const bool failed =
        FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &face) || FT_Stroker_New(library, &stroker);
    handles->library.reset(library);
    handles->face.reset(face);
    handles->stroker.reset(stroker);
    if (failed) {
        Log::Warning("Cannot open the font {}", file);
        return nullptr;
    }

    const Owned<hb_blob_t*, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    // HarfBuzz counts references: the font holds the face and the face the blob, so the local
    // owners may let go.
    handles->shaper.reset(hb_font_create(tables.get()));
    // With 1000 units to the em, an advance of 500 becomes 0.5.
    handles->perUnit = 1.0f / static_cast<float>(hb_face_get_upem(tables.get()));
    return std::unique_ptr<Font>(new Font(std::move(handles)));
}

int Font::Number() const {
    return handles->number;
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->shaper.get(), character, &glyph);
}

void Font::Shape(std::u16string_view letters, int begin, int end, std::vector<ShapedText::Glyph>& glyphs) {
    // Without ligatures every letter has a box of its own, which tiles can land on.
    constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text goes in with the range, so that HarfBuzz sees the neighbouring letters.
    // Clusters count from the start of the text: with `begin` at 5, the first letter's is 5, not
    // 0.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(letters.data()),
                        static_cast<int>(letters.size()), begin, end - begin);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in only what is unset, here script and language; the direction above stands.
    hb_buffer_guess_segment_properties(buffer);
    // A mark keeps its own letter number, so that it can be coloured apart from its base.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_shape(handles->shaper.get(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    const float unit = handles->perUnit;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({this,
                          infos[i].codepoint,
                          static_cast<int>(infos[i].cluster),
                          places[i].x_advance * unit,
                          {places[i].x_offset * unit, places[i].y_offset * unit}});
    }
}

Rect Font::InkOf(unsigned glyph) const {
    // Stays zero for a glyph without extents, which gives an empty box.
    hb_glyph_extents_t ink{};
    hb_font_get_glyph_extents(handles->shaper.get(), glyph, &ink);
    const float unit = handles->perUnit;
    // HarfBuzz's height runs downwards and is negative: a bearing of 700 and a height of -900, at
    // 1000 units to the em, span -0.2 to 0.7.
    return {{ink.x_bearing * unit, (ink.y_bearing + ink.height) * unit},
            {(ink.x_bearing + ink.width) * unit, ink.y_bearing * unit}};
}

Font::Raster Font::Rasterise(unsigned index, int pixels, float grow) {
    FT_Face face = handles->face.get();
    FT_Glyph loaded = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixels) || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &loaded)) {
        return {};
    }
    OwnedGlyph glyph(loaded);
    if (grow > 0) {
        FT_Stroker stroker = handles->stroker.get();
        // The radius is in 64ths of a pixel: 0.05 em at 40 pixels is 2 pixels, or 128.
        FT_Stroker_Set(stroker, std::lround(grow * pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border, which filled is the thicker glyph. If this fails, the plain
        // glyph is drawn.
        Transform(glyph, [&](FT_Glyph* raw) { return FT_Glyph_StrokeBorder(raw, stroker, false, true); });
    }
    if (!Transform(glyph,
                   [](FT_Glyph* raw) { return FT_Glyph_To_Bitmap(raw, FT_RENDER_MODE_NORMAL, nullptr, true); })) {
        return {};
    }

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    const int width = static_cast<int>(drawn.bitmap.width), height = static_cast<int>(drawn.bitmap.rows);
    // A space has no ink and gives the same empty raster as a failure.
    if (width == 0) return {};
    Bitmap bitmap(width + 2, height + 2, {255, 255, 255, 0});  // A clear rim lets the edges filter smoothly.
    for (int y = 0; y < height; ++y) {
        // Coverage goes into alpha over white. Rows are stepped by the pitch, as it can exceed the
        // width.
        for (int x = 0; x < width; ++x) bitmap.At(x + 1, y + 1).a = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];
    }
    const float unit = 1.0f / static_cast<float>(pixels);
    // Grown by the rim's pixel on each side. With left 2, top 30, width 18 and height 30 at 40
    // pixels, x runs from 0.025 to 0.525 and y from -0.025 to 0.775.
    const Rect box{{(drawn.left - 1) * unit, (drawn.top - height - 1) * unit},
                   {(drawn.left + width + 1) * unit, (drawn.top + 1) * unit}};
    return {std::move(bitmap), box};
}

Font* Fonts::For(char32_t character) {
    for (std::size_t i = 0; i < std::size(fallbackOrder); ++i) {
        // Slots fill in order, one per font. One that cannot be opened leaves a null, so it is not
        // tried again.
        if (i == opened.size()) {
            const auto file = Resources::FileOf(fallbackOrder[i]);
            opened.push_back(file ? Font::Open(*file, static_cast<int>(i)) : nullptr);
        }
        if (opened[i] && opened[i]->Has(character)) return opened[i].get();
    }
    // The set lets each missing character be logged once.
    if (reportedMissing.insert(character).second)
        Log::Warning("No font has U+{:04X}", static_cast<unsigned>(character));
    // The loop has filled the first slot by now, but it may hold null.
    return opened.front().get();
}

}  // namespace Quillmoor
