#pragma once

#include "engine/scene/Component.h"
#include "save/FileManager.h"

namespace Quillmoor {

/// Holds the developer overlay's version text, and can add the overlay to a scene that lacks it.
class ControlTest : public Component {
public:
    static inline Ref<ControlTest> Instance;
    static constexpr std::string_view Version = "3.3.1";

    /// Makes an instance of the template once it has loaded and the game is up.
    Routine WaitCanvasTestLoad(FileManager::ResourceRequest<Prefab> request);

protected:
    void Awake() override { Instance = this; }
};

}  // namespace Quillmoor
