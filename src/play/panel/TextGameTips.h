#pragma once

#include "engine/scene/Component.h"

namespace Quillmoor {

/// The title of the level intro: it pops in, and later slides away downwards.
class TextGameTips : public Component {
public:
    void Display();
    void Disappear() { flag = true; }
    /// These count from the next `Display`.
    void MoveBottomButton(float f) { p.y += f; }
    void ResetBottomButton(float f) { p.y -= f; }

private:
    static constexpr Vec2 slide{0, -960};
    static constexpr float smoothTime = 0.3f;

    void Update() override;

    /// Where it rests, in the world.
    Vec2 p;
    Vec2 targetPosition = slide;
    Vec2 velocity;
    /// It is sliding away.
    bool flag = false;
};

}  // namespace Quillmoor
