#pragma once

#include "config/GameConfig.h"
#include "engine/scene/Component.h"

namespace Quillmoor {

/// Loads the packaged configuration when it wakes, and holds it through every scene.
class ControlConfig : public Component {
public:
    static inline Ref<ControlConfig> Instance;

    const GameConfig& gameConfig = GameConfig::Current();

private:
    /// Throws when the configuration is missing: there is no game without it.
    void Awake() override;
};

}  // namespace Quillmoor
