#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class ImageLocalization;
class ParticleSystem;

/// One of the six praise pictures, called out after a word. It removes itself.
class ImageGreat : public Component {
public:
    static const Prefab prefab;

    /// Of the pop and of the fade. It stays four times as long in between.
    float duration = 0.2f;
    Ref<ImageLocalization> imageText;
    Ref<ParticleSystem> particle;
    Ref<CanvasGroup> group;

    /// At a world position.
    void Show(Vec2 position);

private:
    Routine PopAndFade();
};

}  // namespace Quillmoor
