#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "base/Geometry.h"
#include "engine/render/Texture.h"

namespace Quillmoor {

class Sprite;
class Tracked;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A named picture, one pixel to a canvas unit. Its pixels are decoded when it is first drawn.
class Sprite {
public:
    /// Full size, and halved up to three times.
    static constexpr int levelCount = 4;

    std::string name;
    /// The nine-slice borders, from the picture's edges.
    Insets slice;
    /// Shadow or glow around the body. It is drawn outside the box that the sprite is given.
    Insets pad;

    Sprite(std::string name, Vec2 size, std::function<Bitmap()> decode);

    static SpritePtr FromBitmap(std::string name, Bitmap bitmap);
    /// Plain white, for tinted rectangles.
    static SpritePtr Solid();
    /// Decodes on a worker, so that the first drawing does not have to. `ready` follows, if `owner` still lives.
    static void DecodeAhead(
        SpritePtr sprite, const Tracked& owner, std::function<void()> ready = [] {});

    Vec2 Size() const { return size; }
    Vec2 BodySize() const { return size - pad.Total(); }
    /// Never shared with another sprite, not even a dead one.
    std::uint64_t Id() const { return id; }
    /// The picture halved `level` times.
    Texture& Level(int level) const;
    /// Frees a level that has been copied elsewhere, if it can be made again without decoding.
    void Release(int level) const;

private:
    using Levels = std::array<std::shared_ptr<Texture>, levelCount>;

    std::uint64_t id;
    Vec2 size;
    std::function<Bitmap()> decode;
    mutable Levels levels;
    /// Decoded ahead. The first drawing takes the level that it needs, and drops the others.
    mutable Levels prepared;
};

}  // namespace Quillmoor
