#pragma once

#include <functional>
#include <vector>

#include "play/events/UserActionEvent.h"

namespace Quillmoor {

/// The life of a listener, with a hook for each of its steps.
class UserActionListenerBase : public IUserActionListener {
public:
    bool IsInitialized() const override { return isInitialized; }
    bool IsStart() const override { return isStart; }
    bool IsDone() const override { return isDone; }

    void Init() override;
    void Start() override;
    void Restart() override;
    void Update() override;
    void Invoke() override;
    void Reset() override;
    void Stop() override;
    void Dispose() override;

protected:
    static constexpr bool alsoWhenStopped = true;

    /// Whether it starts over after its action, or stops.
    virtual bool AutoRestart() const = 0;
    virtual void InitHandler() {}
    virtual void StartHandler() {}
    virtual void UpdateHandler() {}
    virtual void InvokeHandler() {}
    virtual void ResetHandler() {}
    virtual void StopHandler() {}
    virtual void DisposeHandler() {}

    void Done() { isDone = isStart; }

    /// Registers one of this listener's own methods until `StopListening`.
    template <class Self, class... Args>
    void Listen(UserActionEvent<Args...>& event, void (Self::*method)(Args...), bool enableWhenStop = false) {
        const auto action = static_cast<typename UserActionEvent<Args...>::Action>(method);
        event.AddListener(*this, action, enableWhenStop);
        removals.push_back([=, this, &event] { event.RemoveListener(*this, action, enableWhenStop); });
    }
    void StopListening();

private:
    bool isInitialized = false;
    bool isStart = false;
    bool isDone = false;
    std::vector<std::function<void()>> removals;
};

}  // namespace Quillmoor
