/*
 * Carries a component through waking, going live and retiring. FollowNode settles the waking and
 * live flags, so a change of activity must end in it. Timed work goes to the current Scheduler,
 * and destruction is only queued on the Scene.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace Quillmoor {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    FollowNode();
}

void Component::Destroy() {
    Scene::Current().doomedComponents.push_back(this);
}

RunningRoutine Component::Run(Routine routine) {
    if (!owner->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive node {}", owner->Path());
        return {};
    }
    return Scheduler::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Scheduler::Current().StopRoutines(*this);
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> action) {
    Scheduler::Current().AddCall(*this, name, delay, std::move(action));
}

void Component::CancelInvoke(std::string_view name) {
    Scheduler::Current().CancelCalls(*this, name);
}

void Component::CancelInvoke() {
    Scheduler::Current().CancelCalls(*this, std::nullopt);
}

bool Component::IsInvoking(std::string_view name) const {
    return Scheduler::Current().HasCall(*this, name);
}

void Component::FollowNode() {
    if (retired) return;
    if (!awake && owner->IsActiveInHierarchy()) {
        // Set before Awake, which may enable or disable this component and so come back here.
        awake = true;
        Scene::Current().unstarted.push_back(this);
        Awake();
    }
    // Asked again because Awake may have deactivated the node. Disabling the component alone
    // leaves its routines running.
    if (awake && !owner->IsActiveInHierarchy()) StopAllRoutines();

    const bool shouldLive = awake && enabled && owner->IsActiveInHierarchy();
    if (live == shouldLive) return;
    live = shouldLive;
    live ? OnEnable() : OnDisable();
}

void Component::Retire() {
    // A component can be doomed both by itself and with its node; the second call then does
    // nothing.
    if (std::exchange(retired, true)) return;
    if (std::exchange(live, false)) OnDisable();
    if (awake) OnDestroy();
}

}  // namespace Quillmoor
