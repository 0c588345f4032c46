/*
 * Wraps an action in routines that the owner runs: first the wait, then the action.
 */
#include "ads/sdk/IConfigUtilityClient.h"

#include "base/Log.h"

namespace Quillmoor {
namespace {

// Taken by value, so the coroutine's frame keeps the action alive after the caller has returned.
Routine AsRoutine(std::function<void()> action) {
    action();
    co_return;
}

Routine After(float delay, Routine action) {
    co_await Seconds(delay);
    co_await action;
}

}  // namespace

void IConfigUtilityClient::TryInvoke(std::function<void()> action, float delay, bool directCallIfFailed) {
    CallStartCoroutine(AsRoutine(action), delay);
    // Only without an owner, because otherwise the action would run twice.
    if (!monoBehaviourRef && directCallIfFailed) action();
}

void IConfigUtilityClient::CallStartCoroutine(Routine action, float delay) {
    Log::Info("Delay Run function in {} second", delay);
    if (monoBehaviourRef) monoBehaviourRef->Run(After(delay, std::move(action)));
}

}  // namespace Quillmoor
