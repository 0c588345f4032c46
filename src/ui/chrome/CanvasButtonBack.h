#pragma once

#include "engine/scene/Prefab.h"
#include "ui/chrome/CornerButton.h"

namespace Quillmoor {

/// The back button in the top left corner.
class CanvasButtonBack : public CornerButton {
public:
    static inline Ref<CanvasButtonBack> Instance;
    static const Prefab prefab;

    /// Slides in from the edge.
    void Init();
    void OnClickButtonBack();

protected:
    void Awake() override { Instance = this; }
};

}  // namespace Quillmoor
