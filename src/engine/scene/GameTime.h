#pragma once

#include "engine/Ambient.h"

namespace Quillmoor {

/// Time as the game sees it: it moves once a frame, and stands still while the app is paused.
class GameTime : public Ambient<GameTime> {
public:
    /// A hitch never advances the game by more than this.
    static constexpr double longestStep = 0.1;

    /// Seconds since the start.
    static double Now() { return Current().now; }
    /// The length of this frame.
    static float Delta() { return Current().delta; }
    static long Frame() { return Current().frame; }
    /// Forgives the rounding in a sum of frame lengths, so that 0.2 s is twelve frames and not thirteen.
    static bool HasReached(double time) { return Now() + 1e-5 >= time; }

    void Advance(double seconds) {
        const double step = seconds < longestStep ? seconds : longestStep;
        now += step;
        delta = static_cast<float>(step);
        ++frame;
    }

private:
    double now = 0;
    float delta = 0;
    long frame = 0;
};

}  // namespace Quillmoor
