#pragma once

#include "engine/scene/Component.h"

namespace Quillmoor {

/// The two layers of the main scene that flying things are drawn on.
class EffectLayers : public Component {
public:
    static inline Ref<EffectLayers> Instance;

    /// Over the board and the word panel, under overlays and dialogs.
    Ref<Node> lower;
    /// Over everything that the player can touch.
    Ref<Node> upper;

protected:
    void Awake() override { Instance = this; }
};

}  // namespace Quillmoor
