#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Quillmoor {

struct RoutineState;

/// A timed routine: a coroutine that a component starts with `Run`, or that another routine awaits.
/// Take arguments by value, and never make a capturing lambda a coroutine: neither outlives the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        handle.promise() = {caller.promise().state, caller};
        return handle;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine waits for. Make one with the functions below.
class [[nodiscard]] Wait {
public:
    enum class Phase { Step, EndOfFrame };

    explicit Wait(float seconds, Phase phase = Phase::Step) : seconds(seconds), phase(phase) {}
    explicit Wait(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const {}

private:
    float seconds = 0;
    Phase phase = Phase::Step;
    std::function<bool()> condition;
};

/// Game time; at least one frame.
inline Wait Seconds(float seconds) {
    return Wait(seconds);
}

inline Wait NextFrame() {
    return Wait(0);
}

/// After this frame's tweens and layout, before it is drawn.
inline Wait EndOfFrame() {
    return Wait(0, Wait::Phase::EndOfFrame);
}

/// Tested at once, then once a frame. Capture by reference: the routine's locals outlive the wait,
/// and g++ 12 destroys a by-value capture inside a `co_await` twice.
inline Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

/// A started routine, for stopping it or asking after it. Empty by default.
class RunningRoutine {
public:
    RunningRoutine() = default;
    explicit RunningRoutine(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state;
};

}  // namespace Quillmoor
