#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "shell/PreloadData.h"

namespace Quillmoor {

/// The loading screen. It outlives its scene, carrying the preloaded data across, until the home screen takes over.
class CanvasLoading : public Component {
public:
    static inline Ref<CanvasLoading> Instance;
    static const Prefab prefab;

    Ref<Node> rectBackground;
    Ref<Node> rectLogo;
    Ref<Node> rectLoading;
    Quillmoor::PreloadData PreloadData;

    void InitLogo();
    /// Starts one turn of the spinner.
    Tween DoLoadingAnimation();

protected:
    void Awake() override;
    void Start() override { InitLogo(); }
};

}  // namespace Quillmoor
