#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Ref.h"

namespace Quillmoor {

/// A multicast event for the main thread. Each subscription dies with its owner.
/// A handler may subscribe, unsubscribe or destroy anything, the event included.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Subscribe(const Tracked& owner, std::function<void(Args...)> handler) {
        Keep([](const Listener&) {
            return true;
        }).push_back(std::make_shared<Listener>(Listener{owner, std::move(handler)}));
    }

    /// Ends all of this owner's subscriptions.
    void Unsubscribe(const Tracked& owner) {
        Keep([&](const Listener& listener) { return listener.owner != &owner; });
    }

    void Clear() {
        if (listeners) Keep([](const Listener&) { return false; });
    }

    /// Calls the handlers that are subscribed now, in the order of their subscription.
    void Raise(Args... args) const {
        const std::shared_ptr<const Listeners> current = listeners;
        if (!current) return;
        for (const auto& listener : *current) {
            if (listener->owner) listener->handler(args...);
        }
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        std::function<void(Args...)> handler;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    /// Replaces the list instead of changing it, so that a `Raise` under way keeps walking its own.
    template <class Predicate>
    Listeners& Keep(Predicate wanted) {
        auto kept = std::make_shared<Listeners>();
        if (listeners) {
            for (const auto& listener : *listeners) {
                if (listener->owner && wanted(*listener)) {
                    kept->push_back(listener);
                } else {
                    listener->owner = nullptr;
                }
            }
        }
        listeners = std::move(kept);
        return *listeners;
    }

    std::shared_ptr<Listeners> listeners;
};

}  // namespace Quillmoor
