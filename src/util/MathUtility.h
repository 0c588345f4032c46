#pragma once

#include <optional>

#include "util/Vectors.h"

/// Curves, roots and uniformly accelerated motion. Where there is no solution the answer is nothing.
namespace Quillmoor::MathUtility {

Vec2 BezierCurve2(Vec2 p0, Vec2 p1, Vec2 p2, float t);
Vec3 BezierCurve2(Vec3 p0, Vec3 p1, Vec3 p2, float t);

/// The control point of an arc: the midpoint, pushed to the right of the way by `angularity` half-spans.
Vec2 GetBezierPoint(Vec2 start, Vec2 end, float angularity);
Vec3 GetBezierPoint(Vec3 start, Vec3 end, float angularity);

/// The root of ax + b = 0.
std::optional<float> LinearEquation(float a, float b);
/// The roots of ax² + bx + c = 0; x is the one with +√d.
std::optional<Vec2> QuadraticEquation(float a, float b, float c);

/// The speed along axis `dimension` with which to start, to reach the target after `duration`.
std::optional<float> AcceMoveInitSpeed(Vec3 position, Vec3 target, Vec3 acce, float duration, int dimension);
/// The two times at which the motion along axis `dimension` passes the target.
std::optional<Vec2> AcceMoveDuration(Vec3 position, Vec3 target, Vec3 initSpeed, Vec3 acce, int dimension);

}  // namespace Quillmoor::MathUtility
