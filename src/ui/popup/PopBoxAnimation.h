#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

namespace Quillmoor::Animation {

/// The entrance of one element of a dialog. The frame plays them all once it has popped open.
class PopBoxAnimation : public Component {
public:
    bool scaleX = false;
    bool scaleY = false;
    bool rotate = false;
    bool fade = false;
    bool initOnAwake = false;
    Ease ease = Ease::OutBack;
    float duration = 0.5f;

    PopBoxAnimation& SetScaleNormal();
    PopBoxAnimation& SetRotateNormal();
    /// Collapses the chosen channels. Only the first call acts.
    void Initialize();
    void Play();
    /// Also for one that was never collapsed, which must not keep its dialog waiting.
    bool IsCompleted() const { return isCompleted; }

protected:
    void Awake() override;

private:
    Vec2 presetScale;
    float presetRotate = 0;
    float presetAlpha = 1;
    bool isInitialized = false;
    bool isCompleted = true;
};

}  // namespace Quillmoor::Animation
