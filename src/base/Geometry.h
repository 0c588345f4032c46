#pragma once

#include <algorithm>
#include <cmath>

/// Points, rectangles and 2D transforms. y points up.
namespace Quillmoor {

struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }
    /// Component 0 is x, component 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr bool operator==(const Vec2&) const = default;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: eases that overshoot rely on it.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Radians(float degrees) {
    return degrees * 0.017453292f;
}

/// The unit vector at an angle, counter-clockwise from the x axis.
inline Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// Distances from the four sides of a box.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr Insets operator*(float k) const { return {left * k, top * k, right * k, bottom * k}; }
    constexpr bool operator==(const Insets&) const = default;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    /// The point at a fraction of the size: (0, 0) is `min`, (1, 1) is `max`.
    constexpr Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    constexpr Rect Shrunk(Insets by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }
    constexpr Rect Grown(Insets by) const { return Shrunk(by * -1); }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A 2D transform, as the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Heading(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

    /// The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 w = xAxis * rect.Width();
        const Vec2 h = yAxis * rect.Height();
        return Rect::Around(Point(rect.Center()), {std::abs(w.x) + std::abs(h.x), std::abs(w.y) + std::abs(h.y)});
    }

    /// A transform that flattens the plane has no inverse; moving back by its origin is the best on offer.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {.origin = -origin};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

}  // namespace Quillmoor
