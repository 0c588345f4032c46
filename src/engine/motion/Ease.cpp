/*
 * Computes eased shares, keyed curves and spring smoothing. Curve::At finds the keys around a time
 * and blends them through Eased. SmoothDamp keeps no state but the caller's velocity and takes its
 * step from GameTime, so it should be called once per frame for each value.
 */
#include "engine/motion/Ease.h"

#include <numbers>

#include "engine/scene/GameTime.h"

namespace Quillmoor {

float Eased(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float overshoot = 1.70158f;
    // Makes the ends exactly 0 and 1 for all eases, whatever the rounding in the formulas.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        // InBack turned around: at 0.5 InBack gives about -0.088, so this gives about 1.088, past
        // the goal before it settles.
        case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
    }
    return t;
}

float Curve::At(float time) const {
    // Finds the first key strictly later than the time, so the divisor below is never zero, even
    // with two keys at one time. With keys (0, 0) and (2, 10), time 1 gives a share of 0.5 and a
    // value of 5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.empty() ? 0 : next->value;
    const Key& previous = next[-1];
    if (next == keys.end()) return previous.value;
    return Lerp(previous.value, next->value, Eased(ease, (time - previous.time) / (next->time - previous.time)));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime) {
    constexpr float restDistance = 1e-5f;
    const float step = GameTime::Delta();
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    // The exact solution of a critically damped spring over the step, so long frames do not make
    // it unstable.
    const float decay = std::exp(-stiffness * step);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * step;
    const float nextOffset = (offset + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;

    // Coming to rest exactly lets a still screen stop being drawn.
    if (offset * nextOffset < 0 || std::abs(nextOffset) < restDistance + std::abs(target) * 1e-6f) {
        velocity = 0;
        return target;
    }
    return target + nextOffset;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime)};
}

}  // namespace Quillmoor
