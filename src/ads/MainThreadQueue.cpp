/*
 * Keeps actions in a deque under a mutex and runs them one at a time on the draining thread.
 */
#include "ads/MainThreadQueue.h"

namespace Quillmoor {

void MainThreadQueue::Add(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    while (true) {
        std::unique_lock lock(mutex);
        if (actions.empty()) return;
        const auto action = std::move(actions.front());
        // Taken out before it runs, so an action that throws is not repeated by the next Drain.
        actions.pop_front();
        lock.unlock();
        if (action) action();
    }
}

}  // namespace Quillmoor
