#pragma once

#include "engine/scene/Component.h"

namespace Quillmoor {

/// A place in the scene for shared data. It holds none at present.
class ControlData : public Component {
public:
    static inline Ref<ControlData> Instance;

private:
    void Awake() override { Instance = this; }
};

}  // namespace Quillmoor
