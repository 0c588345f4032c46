#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

/// An endless spinner.
class LoadingImage : public Component {
public:
    static const Prefab prefab;

    /// `duration` is that of one turn.
    void Play(float duration) {
        KillTweens(node());
        node().rotation = 0;
        RotateBy(node(), -360, duration).SetEase(Ease::Linear).SetLoops(Tween::forever);
    }
};

}  // namespace Quillmoor
