#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace Quillmoor {

/// A copy of a tile's letter on its way to the bonus button.
class TextBonus : public Component {
public:
    Ref<Text> text;

    void SetText(const std::string& letter) { text->text = letter; }
    /// Its place in the word; later letters fly longer.
    void SetCount(int index) { time = 0.33f + 0.05f * static_cast<float>(index); }
    void SetScale(float scale) { node().SetScale(scale); }
    /// In the world.
    void SetTargetPosition(Vec2 position) { target = position; }
    /// Sets off, and is gone after a fixed time whether it has arrived or not.
    void Move();

private:
    Vec2 target;
    float time = 0;
};

}  // namespace Quillmoor
