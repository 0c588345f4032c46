/*
 * Keeps a stack of reset actions and runs them, newest first, when the launch ends.
 */
#include "base/PerLaunch.h"

#include <vector>

namespace Quillmoor {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void AtLaunchEnd(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetLaunchState() {
    while (!Resets().empty()) {
        const auto reset = std::move(Resets().back());
        // Removed before it runs, so that a reset may register another, which the loop then runs
        // too.
        Resets().pop_back();
        reset();
    }
}

}  // namespace Quillmoor
