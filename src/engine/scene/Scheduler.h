#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/Ambient.h"
#include "engine/scene/Routine.h"

namespace Quillmoor {

class Component;

/// Runs the components' routines and delayed calls. Components reach it through their own methods.
class Scheduler : public Ambient<Scheduler> {
public:
    RunningRoutine Start(const Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void ResumeRoutines(Wait::Phase phase);

    void AddCall(const Component& owner, std::string_view name, float delay, std::function<void()> action);
    /// Without a name: all of the owner's calls.
    void CancelCalls(const Component& owner, std::optional<std::string_view> name);
    bool HasCall(const Component& owner, std::string_view name) const;
    void FireCalls();

private:
    struct Call {
        Ref<const Component> owner;
        std::string name;
        double due;
        std::function<void()> action;
    };

    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<Call> calls;
};

}  // namespace Quillmoor
