#pragma once

#include <stdexcept>

#include "base/Geometry.h"

namespace Quillmoor {

/// A point with depth, for the motion formulas. A `Vec2` is one whose depth is 0.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3() = default;
    Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    Vec3(Vec2 flat) : x(flat.x), y(flat.y) {}

    Vec2 Flat() const { return {x, y}; }
    /// Axis 0 is x, 1 is y and 2 is z; any other throws `std::out_of_range`.
    float& At(int axis) {
        if (axis < 0 || axis > 2) throw std::out_of_range("A 3D vector has the dimensions 0 to 2.");
        return axis == 0 ? x : axis == 1 ? y : z;
    }
    bool operator==(const Vec3&) const = default;
};

/// A 2D vector as it stands in JSON.
struct Vector2D {
    float x = 0;
    float y = 0;

    bool Equals(const Vector2D& other) const { return x == other.x && y == other.y; }

    static void Fields(auto& self, auto field) {
        field("x", self.x);
        field("y", self.y);
    }
};

/// A 3D vector as it stands in JSON.
struct Vector3D {
    float x = 0;
    float y = 0;
    float z = 0;

    static void Fields(auto& self, auto field) {
        field("x", self.x);
        field("y", self.y);
        field("z", self.z);
    }
};

namespace ExtensionMethods {

inline Vector2D ToVector2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 ToVector2(Vector2D vector) {
    return {vector.x, vector.y};
}

inline Vector3D ToVector3D(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 ToVector3(Vector3D vector) {
    return {vector.x, vector.y, vector.z};
}

/// Changes one component of a vector that is reached through a getter and a setter.
void SetVector2Value(auto setter, auto getter, float value, int dimension) {
    if (dimension < 0 || dimension > 1) throw std::out_of_range("A 2D vector has the dimensions 0 and 1.");
    Vec2 vector = getter();
    vector[dimension] = value;
    setter(vector);
}

void SetVector3Value(auto setter, auto getter, float value, int dimension) {
    Vec3 vector = getter();
    vector.At(dimension) = value;
    setter(vector);
}

}  // namespace ExtensionMethods
}  // namespace Quillmoor
