#pragma once

#include <vector>

#include "base/Geometry.h"

/// The shapes of motion: eases, keyed curves and critically damped smoothing.
namespace Quillmoor {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InBack, OutBack };

/// Maps the share of time that has passed to the share of the way.
float Eased(Ease ease, float t);

/// A value over time, given by keys in rising order and eased from each to the next.
struct Curve {
    struct Key {
        float time;
        float value;
    };

    std::vector<Key> keys;
    Ease ease = Ease::InOutSine;

    float At(float time) const;
};

/// One frame of a spring that approaches `target` in about `smoothTime` seconds without swinging past it.
/// The caller keeps `velocity` between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime);

constexpr Vec2 QuadraticBezier(Vec2 start, Vec2 control, Vec2 end, float t) {
    return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

}  // namespace Quillmoor
