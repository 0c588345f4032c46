#pragma once

#include <algorithm>
#include <vector>

#include "play/events/IUserActionListener.h"

namespace Quillmoor {

/// The registrations of one bus event. An action is a method of its listener.
template <class T>
class UserActionEventBase {
public:
    using Action = T;

    /// A stopped listener hears the event only with `enableWhenStop`.
    void AddListener(IUserActionListener& listener, Action action, bool enableWhenStop) {
        list.push_back({&listener, action, enableWhenStop});
    }

    void RemoveListener(IUserActionListener& listener, Action action, bool enableWhenStop) {
        const auto found = std::ranges::find(list, Registration{&listener, action, enableWhenStop});
        if (found != list.end()) list.erase(found);
    }

protected:
    struct Registration {
        IUserActionListener* listener;
        Action action;
        bool enableWhenStop;

        bool operator==(const Registration&) const = default;
    };

    std::vector<Registration> list;
};

/// An event of the gameplay bus. Registrations must not change while it is being delivered.
template <class... Args>
class UserActionEvent : public UserActionEventBase<void (IUserActionListener::*)(Args...)> {
public:
    void Invoke(Args... payload) const {
        for (const auto& [listener, action, enableWhenStop] : this->list) {
            if (action && (enableWhenStop || listener->IsStart())) (listener->*action)(payload...);
        }
    }
};

}  // namespace Quillmoor
