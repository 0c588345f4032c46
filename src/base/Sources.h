#pragma once

#include <cstdint>

#include "base/Clock.h"
#include "base/Random.h"

namespace Quillmoor {

/// Where time and chance come from. While an instance lives it replaces the system's clock and entropy,
/// which is what makes a scripted run repeatable.
class Sources {
public:
    Sources(Clock& clock, std::uint64_t seed);
    Sources(const Sources&) = delete;
    Sources& operator=(const Sources&) = delete;
    ~Sources();

    static Clock& clock();
    /// Main thread only; a worker gets a `Fork`.
    static Random& random();

private:
    Clock& ownClock;
    Random ownRandom;
    Sources* outer;
};

inline DateTime Now() {
    return Sources::clock().Now();
}

}  // namespace Quillmoor
