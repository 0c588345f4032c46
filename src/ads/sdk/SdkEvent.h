#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace Quillmoor {

/// Base of everything that raises an `SdkEvent`.
class SdkListener {
public:
    virtual ~SdkListener() = default;
};

/// The arguments of an event that has none.
struct EventArgs {};

/// A multicast event that is safe on any thread. Its handlers run on the thread that raises it, possibly after
/// whoever added them is gone, so they must own or share everything that they touch.
template <class Args = EventArgs>
class SdkEvent {
public:
    using Handler = std::function<void(SdkListener& sender, const Args&)>;
    using Ticket = int;

    /// Answers what `Remove` takes.
    Ticket Add(Handler handler) {
        const std::lock_guard lock(mutex);
        handlers.emplace(++lastTicket, std::move(handler));
        return lastTicket;
    }

    void Remove(Ticket ticket) {
        const std::lock_guard lock(mutex);
        handlers.erase(ticket);
    }

    /// Calls the handlers that are present now, oldest first.
    void Raise(SdkListener& sender, const Args& args = {}) {
        std::unique_lock lock(mutex);
        const auto present = handlers;
        lock.unlock();
        for (const auto& [ticket, handler] : present) handler(sender, args);
    }

private:
    std::mutex mutex;
    std::map<Ticket, Handler> handlers;
    Ticket lastTicket = 0;
};

}  // namespace Quillmoor
