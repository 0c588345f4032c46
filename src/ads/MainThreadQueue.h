#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace Quillmoor {

/// Work that any thread hands to the main thread, first in, first out.
class MainThreadQueue {
public:
    void Add(std::function<void()> action);
    /// Runs every action, also those that are added meanwhile. The lock is never held while one runs.
    void Drain();

private:
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

}  // namespace Quillmoor
