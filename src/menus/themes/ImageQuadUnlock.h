#pragma once

#include <array>

#include "base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

/// A word in letter tiles, through which waves of light and of pulses run.
class ImageQuadUnlock : public Component {
public:
    /// A tile, with a text and an `ImageTheme`.
    Prefab pre;
    /// A longer row is scaled down.
    float maxWidth = 0;
    Ref<Node> rectImageShadow;
    /// Plain and lit: the tile, and its letter.
    std::array<SpritePtr, 2> quadSprites;
    std::array<Color, 2> letterColors;

    static Vec2 CalculatePosition(int length, int i, float width) { return {(i + (1 - length) * 0.5f) * width, 0}; }

    void Init(std::string_view word);

private:
    Routine PlayAnimation();
    Routine PulseWave(bool lit);
    void Play(Node& tile, bool lit) const;
    void SetLit(Node& tile, bool lit) const;

    std::vector<Ref<Node>> quads;
};

}  // namespace Quillmoor
