#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class ParticleSystem;
class Text;

/// The praise for a won level. It removes itself.
class ImageUnbelievable : public Component {
public:
    static const Prefab prefab;

    Ref<Text> text;
    Ref<CanvasGroup> canvasGroup;
    Ref<ParticleSystem> particle;
    /// Sets the particles' place in the drawing order.
    Ref<Canvas> particleRenderer;

    /// At a world position.
    void PlayAnimation(Vec2 position);

private:
    Routine PopAndFade();
};

}  // namespace Quillmoor
