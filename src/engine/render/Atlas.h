#pragma once

#include <unordered_map>

#include "base/Geometry.h"
#include "engine/render/Texture.h"

namespace Quillmoor {

/// A part of a texture to paint with.
struct Brush {
    Texture* texture = nullptr;
    /// The texture coordinates of the picture's lower left and upper right corners.
    Rect uv;
};

/// Packs the sprites and glyphs in use into shared textures, so that a screen takes a handful of draw calls.
class Atlas {
public:
    static constexpr int pageSize = 2048;
    /// Anything larger gets a texture of its own.
    static constexpr int largestEntry = 512;

    struct Entry {
        Brush brush;
        /// For a glyph: where its pixels lie from the pen, in ems.
        Rect box;
    };

    const Entry* Find(std::uint64_t key) const;
    const Entry& Add(std::uint64_t key, const Bitmap& bitmap, const Rect& box = {});
    /// Starts afresh once the pages have overflowed, which sheds what is no longer drawn. Call it between frames.
    void Tidy();

private:
    struct Shelf {
        Texture* page;
        int top;
        int height;
        int used;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<std::shared_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    std::unordered_map<std::uint64_t, Entry> entries;
    int framesSinceTidy = 0;
};

}  // namespace Quillmoor
