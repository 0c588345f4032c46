/*
 * Runs one timer over the whole spell and one between inputs, and offers the skip only if no gap
 * broke the rhythm for 360 seconds.
 */
#include "play/events/skip/NoValidSkipLevelButtonListener.h"

namespace Quillmoor {

void NoValidSkipLevelButtonListener::InitHandler() {
    SkipLevelButtonListenerBase::InitHandler();
    RestartOnWords();
    ListenToInput();
}

void NoValidSkipLevelButtonListener::StartHandler() {
    totalTimer.Restart();
    intervalTimer.Restart();
}

void NoValidSkipLevelButtonListener::UpdateHandler() {
    totalTimer.Elapsed() > limitTime ? Done() : CheckInterval();
}

void NoValidSkipLevelButtonListener::CheckInterval() {
    const float interval = intervalTimer.Elapsed();
    // Running, the timer shows that no input came yet, so only a wait past 60 fails. Stopped, it
    // holds a finished gap: 12 seconds restart everything, 35 begin the next gap.
    if (intervalTimer.IsRunning() ? interval > maxInputInterval : interval < minInputInterval) {
        Restart();
    } else if (!intervalTimer.IsRunning()) {
        intervalTimer.Restart();
    }
}

void NoValidSkipLevelButtonListener::StopHandler() {
    totalTimer.Stop();
    intervalTimer.Stop();
}

}  // namespace Quillmoor
