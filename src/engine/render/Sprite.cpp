#include "engine/render/Sprite.h"

#include <atomic>
#include <utility>

#include "engine/jobs/Jobs.h"

namespace Quillmoor {
namespace {

std::atomic<std::uint64_t> lastId = 0;

/// A quarter of a megabyte of pixels, the size of a large button or a gift box.
constexpr std::size_t keptWholePixels = 256 * 256;

std::shared_ptr<Texture> Finished(Bitmap bitmap) {
    bitmap.BleedEdges();
    return std::make_shared<Texture>(std::move(bitmap));
}

}  // namespace

Sprite::Sprite(std::string name, Vec2 size, std::function<Bitmap()> decode)
    : name(std::move(name)), id(++lastId), size(size), decode(std::move(decode)) {}

SpritePtr Sprite::FromBitmap(std::string name, Bitmap bitmap) {
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    const auto sprite = std::make_shared<Sprite>(std::move(name), size, nullptr);
    sprite->levels[0] = Finished(std::move(bitmap));
    return sprite;
}

SpritePtr Sprite::Solid() {
    static const SpritePtr solid = FromBitmap("solid", Bitmap(4, 4, {255, 255, 255, 255}));
    return solid;
}

void Sprite::DecodeAhead(SpritePtr sprite, const Tracked& owner, std::function<void()> ready) {
    if (!sprite || sprite->levels != Levels{} || sprite->prepared != Levels{}) return ready();
    const auto decodeAll = [decode = sprite->decode] {
        Levels all{Finished(decode())};
        for (int level = 1; level < levelCount; ++level) all[level] = Finished(all[level - 1]->bitmap.Halved());
        return all;
    };
    Jobs::Run(owner, {}, decodeAll, [sprite, ready = std::move(ready)](Levels all) {
        if (sprite->levels == Levels{}) sprite->prepared = std::move(all);
        ready();
    });
}

Texture& Sprite::Level(int level) const {
    if (prepared[level]) levels[level] = std::exchange(prepared, {})[level];
    if (levels[level]) return *levels[level];

    // Only the levels that are drawn are kept: a background at full size would take 8 MB.
    int source = level - 1;
    while (source >= 0 && !levels[source]) --source;
    Bitmap bitmap;
    if (source >= 0) {
        bitmap = levels[source]->bitmap.Halved();
    } else {
        bitmap = decode();
        // A small picture that pops in is drawn at every level in turn; keeping it whole spares a decode for each.
        if (level > 0 && bitmap.pixels.size() <= keptWholePixels) {
            levels[0] = Finished(std::move(bitmap));
            bitmap = levels[0]->bitmap.Halved();
            source = 0;
        }
    }
    for (int reached = source + 1; reached < level; ++reached) bitmap = bitmap.Halved();
    levels[level] = Finished(std::move(bitmap));
    return *levels[level];
}

void Sprite::Release(int level) const {
    if (level > 0 && levels[0]) levels[level].reset();
}

}  // namespace Quillmoor
