#pragma once

namespace Quillmoor {

/// A stopwatch on game time or on real time. A new one stands still.
class Timer {
public:
    /// The first start counts from `offset` seconds.
    explicit Timer(bool useRealTime, float offset = 0) : useRealTime(useRealTime), startOffset(offset) {}

    void Start();
    /// The next start goes on from here.
    void Pause();
    /// The time stays readable, and the next start counts afresh.
    void Stop();
    void Reset();
    void Restart();
    void UpdateElapsed();

    float Elapsed();
    double NowTime() const;
    bool IsRunning() const { return isRunning; }
    bool UseRealTime() const { return useRealTime; }

private:
    bool useRealTime;
    bool isRunning = false;
    double startTime = 0;
    float elapsed = 0;
    float startOffset;
};

}  // namespace Quillmoor
