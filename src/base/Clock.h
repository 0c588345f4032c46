#pragma once

#include <atomic>
#include <memory>

#include "base/DateTime.h"

namespace Quillmoor {

/// Real time: a steady count of seconds, and the date on the wall.
class Clock {
public:
    virtual ~Clock() = default;

    virtual double Seconds() = 0;
    virtual DateTime Now() = 0;
    /// A clock for a worker to measure its time budget with.
    virtual std::unique_ptr<Clock> Fork() = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() override;
    DateTime Now() override;
    std::unique_ptr<Clock> Fork() override;
};

/// A clock that moves only when told to, or by a fixed `tick` each time its seconds are read.
class ManualClock final : public Clock {
public:
    /// Forks tick, so that a search on a virtual clock ends after the same attempts on every machine.
    static constexpr double forkTick = 0.002;

    explicit ManualClock(DateTime now = DateTime(2026, 3, 14, 10), double tick = 0) : start(now), tick(tick) {}

    double Seconds() override { return elapsed += tick; }
    DateTime Now() override { return start.load().AddSeconds(elapsed); }
    std::unique_ptr<Clock> Fork() override { return std::make_unique<ManualClock>(Now(), forkTick); }

    void Advance(double seconds) { elapsed += seconds; }
    /// Changes the date and leaves the steady count alone.
    void SetNow(DateTime now) { start = now.AddSeconds(-elapsed); }

private:
    std::atomic<DateTime> start;
    std::atomic<double> elapsed = 0;
    double tick;
};

}  // namespace Quillmoor
