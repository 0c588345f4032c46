#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Quillmoor {

/// Runs, once a frame, the work that native adverts have for the main thread. All handlers share one queue.
class AdHandler : public Component {
public:
    AdHandler();

    /// Safe on any thread.
    void ExecuteOnMainThread(std::function<void()> action);
    void RemoveFromParent() { Destroy(); }

private:
    void Update() override;
};

}  // namespace Quillmoor
