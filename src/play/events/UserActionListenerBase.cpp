/*
 * Moves a listener through its states and calls the matching hook at each change; a call that does
 * not fit the current state does nothing.
 */
#include "play/events/UserActionListenerBase.h"

#include <utility>

namespace Quillmoor {

void UserActionListenerBase::Init() {
    if (!std::exchange(isInitialized, true)) InitHandler();
}

void UserActionListenerBase::Start() {
    if (!std::exchange(isStart, true)) StartHandler();
}

void UserActionListenerBase::Restart() {
    // A stopped listener is not reset, since Reset returns at once; it just starts with the data
    // it has.
    Reset();
    Start();
}

void UserActionListenerBase::Update() {
    if (isStart) UpdateHandler();
}

void UserActionListenerBase::Invoke() {
    if (!isStart) return;
    InvokeHandler();
    AutoRestart() ? Restart() : Stop();
}

void UserActionListenerBase::Reset() {
    if (!isStart) return;
    Stop();
    ResetHandler();
}

void UserActionListenerBase::Stop() {
    if (!isStart) return;
    isStart = isDone = false;
    StopHandler();
}

void UserActionListenerBase::Dispose() {
    if (!isInitialized) return;
    DisposeHandler();
    isInitialized = false;
}

void UserActionListenerBase::StopListening() {
    // The list is emptied first, so a second call removes nothing twice.
    for (const auto& remove : std::exchange(removals, {})) remove();
}

}  // namespace Quillmoor
