/*
 * Measures time as now minus a start time, which is moved back by whatever an earlier pause had
 * counted.
 */
#include "util/Timer.h"

#include "base/Sources.h"
#include "engine/scene/GameTime.h"

namespace Quillmoor {

void Timer::Start() {
    startTime = NowTime() - startOffset;
    startOffset = 0;
    isRunning = true;
}

void Timer::Pause() {
    Stop();
    // Started at 10 and paused at 14, this keeps 4; a start at 20 sets startTime to 16.
    startOffset = elapsed;
}

void Timer::Stop() {
    UpdateElapsed();
    isRunning = false;
}

void Timer::Reset() {
    *this = Timer(useRealTime);
}

void Timer::Restart() {
    Reset();
    Start();
}

void Timer::UpdateElapsed() {
    if (isRunning) elapsed = static_cast<float>(NowTime() - startTime);
}

float Timer::Elapsed() {
    UpdateElapsed();
    return elapsed;
}

double Timer::NowTime() const {
    return useRealTime ? Sources::clock().Seconds() : GameTime::Now();
}

}  // namespace Quillmoor
