/*
 * Runs coroutines and delayed calls for components, in passes: `ResumeRoutines` takes one phase,
 * `FireCalls` whatever is due. A routine that waits writes what it waits for into its
 * `RoutineState`, and a later pass reads it there. Stopping or cancelling only clears the owner.
 * The entries are erased at the end of a pass, so neither list shrinks while it is walked.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/GameTime.h"

namespace Quillmoor {

struct RoutineState {
    Ref<const Component> owner;
    Routine routine;
    /// The outermost coroutine, and the innermost one, which is the one that waits.
    Routine::Handle outermost;
    Routine::Handle waiting;

    Wait::Phase phase = Wait::Phase::Step;
    long since = 0;
    double due = 0;
    std::function<bool()> condition;

    bool IsRunning() const { return owner && !outermost.done(); }

    // A wait in the Step phase made during frame 10 cannot end before frame 11, even at zero
    // seconds. The condition is asked last, once frame and time allow it.
    bool IsDue(Wait::Phase now) const {
        if (phase != now) return false;
        if (phase == Wait::Phase::EndOfFrame) return true;
        return GameTime::Frame() > since && GameTime::HasReached(due) && (!condition || condition());
    }
};

void Wait::await_suspend(Routine::Handle waiting) {
    RoutineState& state = *waiting.promise().state;
    state.waiting = waiting;
    state.phase = phase;
    state.since = GameTime::Frame();
    state.due = GameTime::Now() + seconds;
    state.condition = std::move(condition);
}

bool RunningRoutine::IsRunning() const {
    const auto running = state.lock();
    return running && running->IsRunning();
}

void RunningRoutine::Stop() const {
    // Only a mark: the coroutine's frame lives on until a pass erases it, so a routine may stop
    // itself while it runs.
    if (const auto running = state.lock()) running->owner = nullptr;
}

RunningRoutine Scheduler::Start(const Component& owner, Routine routine) {
    const auto handle = routine.handle;
    const auto state = std::make_shared<RoutineState>(RoutineState{owner, std::move(routine), handle});
    // Set before the first resume, because the routine may reach a wait at once, and
    // `await_suspend` follows this pointer.
    handle.promise().state = state.get();
    routines.push_back(state);
    handle.resume();
    return RunningRoutine(state);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& state : routines) {
        if (state->owner == &owner) state->owner = nullptr;
    }
}

void Scheduler::ResumeRoutines(Wait::Phase phase) {
    // Routines start others while they run, so walk by index; nothing is freed until all have suspended.
    // One started now waits on from the next pass: else its wait for the end of the frame would end at once.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        // Refers to the shared state, not to the vector's slot, so it survives a push that
        // reallocates the vector.
        RoutineState& state = *routines[i];
        if (state.IsRunning() && state.IsDue(phase)) state.waiting.resume();
    }
    std::erase_if(routines, [](const auto& state) { return !state->IsRunning(); });
}

void Scheduler::AddCall(const Component& owner, std::string_view name, float delay, std::function<void()> action) {
    calls.push_back({owner, std::string(name), GameTime::Now() + delay, std::move(action)});
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
    for (Call& call : calls) {
        if (call.owner == &owner && (!name || call.name == *name)) call.owner = nullptr;
    }
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const Call& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::FireCalls() {
    // The count is fixed first: a call that an action adds waits for the next pass, even without a
    // delay.
    for (std::size_t i = 0, pending = calls.size(); i < pending; ++i) {
        if (!calls[i].owner || !GameTime::HasReached(calls[i].due)) continue;
        // Cleared before the action runs, so that `HasCall` no longer finds this call and the
        // action can add itself again.
        calls[i].owner = nullptr;
        // Moved out because the action may add calls, which can reallocate the vector under it.
        const auto action = std::move(calls[i].action);
        if (action) action();
    }
    std::erase_if(calls, [](const Call& call) { return !call.owner; });
}

}  // namespace Quillmoor
