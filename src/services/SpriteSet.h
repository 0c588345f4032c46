#pragma once

#include <map>
#include <vector>

#include "engine/render/Sprite.h"

namespace Quillmoor {

/// Sprites by name. Of two with one name, the first wins.
class SpriteSet {
public:
    SpriteSet() = default;
    explicit SpriteSet(const std::vector<SpritePtr>& all) {
        for (const SpritePtr& sprite : all) sprites.emplace(sprite->name, sprite);
    }

    /// Null when there is none.
    SpritePtr Find(std::string_view name) const {
        const auto found = sprites.find(name);
        return found == sprites.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, SpritePtr, std::less<>> sprites;
};

}  // namespace Quillmoor
