/*
 * Reads real time from two sources: a steady clock for measuring spans, and the system's clock for
 * the local date.
 */
#include "base/Clock.h"

#include <chrono>
#include <ctime>

namespace Quillmoor {

double SystemClock::Seconds() {
    using std::chrono::steady_clock;
    // Set on the first call and shared by every `SystemClock`, so a fork carries on the same
    // count.
    static const auto start = steady_clock::now();
    return std::chrono::duration<double>(steady_clock::now() - start).count();
}

DateTime SystemClock::Now() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // `tm` counts years from 1900 and months from 0. The nanoseconds are added back as a fraction
    // of a second.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec)
        .AddSeconds(static_cast<double>(now.tv_nsec) * 1e-9);
}

std::unique_ptr<Clock> SystemClock::Fork() {
    return std::make_unique<SystemClock>();
}

}  // namespace Quillmoor
