/*
 * Packs bitmaps onto shelves, horizontal strips of a page that fill from left to right. Add picks
 * a shelf, copies the pixels with their border, marks the touched rows as stale and records the
 * brush under its key for Find. Nothing is removed singly: Tidy drops all pages and entries at
 * once, so an atlas brush must not be kept across it.
 */
#include "engine/render/Atlas.h"

namespace Quillmoor {
namespace {

/// Each entry repeats its edge this far, so that filtering never reaches a neighbour.
constexpr int margin = 1;
constexpr int shelfStep = 16;
/// A screen that really needs two pages must not be repacked in every frame.
constexpr int fewestFramesBetweenTidies = 600;

}  // namespace

const Atlas::Entry* Atlas::Find(std::uint64_t key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

const Atlas::Entry& Atlas::Add(std::uint64_t key, const Bitmap& bitmap, const Rect& box) {
    // An empty bitmap gets an entry too, so that Find succeeds next time; Painter draws nothing
    // for its null texture.
    if (bitmap.pixels.empty()) return entries[key] = {};

    const int width = bitmap.width + 2 * margin, height = bitmap.height + 2 * margin;
    Shelf& shelf = ShelfFor(width, height);
    Texture& page = *shelf.page;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            page.bitmap.At(shelf.used + x, shelf.top + y) =
                bitmap.At(std::clamp(x - margin, 0, bitmap.width - 1), std::clamp(y - margin, 0, bitmap.height - 1));
        }
    }
    // An endStaleRow of 0 means that nothing is stale, so there is no earlier start to merge with.
    page.firstStaleRow = page.endStaleRow == 0 ? shelf.top : std::min(page.firstStaleRow, shelf.top);
    page.endStaleRow = std::max(page.endStaleRow, shelf.top + height);

    const auto uvAt = [&](int x, int y) {
        return Vec2{static_cast<float>(shelf.used + margin + x), static_cast<float>(shelf.top + margin + y)} / pageSize;
    };
    // Rows are stored top first, so the lower left corner has the larger v.
    const Rect uv{uvAt(0, bitmap.height), uvAt(bitmap.width, 0)};
    shelf.used += width;
    return entries[key] = {{&page, uv}, box};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    height = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves) {
        // An entry 20 high was rounded up to 32 and accepts shelves 32 to 48 high, which keeps low
        // entries from wasting tall shelves.
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + width <= pageSize) return shelf;
    }
    int top = shelves.empty() ? pageSize : shelves.back().top + shelves.back().height;
    if (top + height > pageSize) {
        pages.push_back(std::make_shared<Texture>(Bitmap(pageSize, pageSize)));
        top = 0;
    }
    return shelves.emplace_back(pages.back().get(), top, height, 0);
}

void Atlas::Tidy() {
    framesSinceTidy = std::min(framesSinceTidy + 1, fewestFramesBetweenTidies);
    if (pages.size() < 2 || framesSinceTidy < fewestFramesBetweenTidies) return;
    *this = {};
}

}  // namespace Quillmoor
