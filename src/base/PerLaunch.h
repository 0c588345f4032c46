#pragma once

#include <functional>
#include <optional>

namespace Quillmoor {

/// Forgets every `PerLaunch` value, newest first. Called when a launch ends.
void ResetLaunchState();

void AtLaunchEnd(std::function<void()> reset);

/// The state of a static class: made on first use and forgotten when the launch ends,
/// so that a test can start the game twice in one process. The first use must be on the main thread.
template <class T>
class PerLaunch {
public:
    T* operator->() { return &**this; }
    T& operator*() {
        if (!value) {
            value.emplace();
            AtLaunchEnd([this] { value.reset(); });
        }
        return *value;
    }

private:
    std::optional<T> value;
};

}  // namespace Quillmoor
