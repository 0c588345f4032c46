/*
 * Evaluates curves and solves motion along one axis. The 3D forms treat the flat part and z
 * separately, and the motion functions rearrange their formula into a linear or quadratic equation
 * whose lack of a root is passed on as an empty answer.
 */
#include "util/MathUtility.h"

#include "engine/motion/Ease.h"

namespace Quillmoor::MathUtility {

Vec2 BezierCurve2(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    return QuadraticBezier(p0, p1, p2, t);
}

Vec3 BezierCurve2(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const Vec2 flat = QuadraticBezier(p0.Flat(), p1.Flat(), p2.Flat(), t);
    return {flat.x, flat.y, QuadraticBezier({p0.z, 0}, {p1.z, 0}, {p2.z, 0}, t).x};
}

Vec2 GetBezierPoint(Vec2 start, Vec2 end, float angularity) {
    const Vec2 half = (end - start) / 2;
    // From (0, 0) to (4, 0) with angularity 1, half is (2, 0) and the point is (2, -2).
    return start + half + Vec2{half.y, -half.x} * angularity;
}

Vec3 GetBezierPoint(Vec3 start, Vec3 end, float angularity) {
    const Vec2 flat = GetBezierPoint(start.Flat(), end.Flat(), angularity);
    // Angularity shifts z along its own span: 0 gives the middle, 1 the end's z.
    return {flat.x, flat.y, start.z + (end.z - start.z) / 2 * (1 + angularity)};
}

std::optional<float> LinearEquation(float a, float b) {
    if (a == 0) return {};
    return -b / a;
}

std::optional<Vec2> QuadraticEquation(float a, float b, float c) {
    if (a == 0) {
        const auto root = LinearEquation(b, c);
        if (!root) return {};
        // With a = 0 the single root fills both places.
        return Vec2{*root, *root};
    }
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return {};
    // For x² - 3x + 2 this gives (2, 1); a negative a makes the first root the smaller one.
    return Vec2{std::sqrt(discriminant) - b, -b - std::sqrt(discriminant)} / (2 * a);
}

std::optional<float> AcceMoveInitSpeed(Vec3 position, Vec3 target, Vec3 acce, float duration, int dimension) {
    const float distance = target.At(dimension) - position.At(dimension);
    // Solves distance = v · t + acce · t² / 2 for v: distance 10, acceleration 2 and duration 2
    // give 3. A duration of 0 gives nothing.
    return LinearEquation(duration, acce.At(dimension) * duration * duration / 2 - distance);
}

std::optional<Vec2> AcceMoveDuration(Vec3 position, Vec3 target, Vec3 initSpeed, Vec3 acce, int dimension) {
    const float distance = target.At(dimension) - position.At(dimension);
    // A time may be negative: distance 10, speed 3 and acceleration 2 give 2 and -5.
    return QuadraticEquation(acce.At(dimension) / 2, initSpeed.At(dimension), -distance);
}

}  // namespace Quillmoor::MathUtility
