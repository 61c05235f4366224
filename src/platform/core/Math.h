/*
 * Small value types for vectors, colours and affine transforms. A default Mat4 is the identity,
 * which the builders start from, and products apply right to left: `(A * B).TransformPoint(p)` is
 * A applied to the result of B, up to rounding.
 */
#pragma once
#include <array>
#include <cmath>

namespace hoshi::platform {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Compares exactly, so values that differ by a rounding error are unequal.
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec2 xy() const { return {x, y}; }
};

// RGBA, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    // `t` is not clamped: from 0 to 1, a `t` of 1.5 gives 1.5, outside the channel range.
    static Color Lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
};

inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }

// Column-major affine 4x4 matrix: m[col * 4 + row].
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Translation(Vec3 t);
    static Mat4 Scale(Vec3 s);
    // Euler angles in degrees, applied Z, then X, then Y (the component engine's order).
    static Mat4 Rotation(Vec3 euler_degrees);
    static Mat4 TRS(Vec3 t, Vec3 euler_degrees, Vec3 s);

    Mat4 operator*(const Mat4& o) const;
    Vec3 TransformPoint(Vec3 p) const;
    // Leaves the translation out, as suits directions and offsets.
    Vec3 TransformVector(Vec3 v) const;
    Vec3 Translation() const { return {m[12], m[13], m[14]}; }
    // Length of each transformed basis vector.
    Vec3 LossyScale() const;
    // A matrix with determinant 0, such as one with a zero scale on an axis, gives the identity.
    Mat4 Inverse() const;
};

}  // namespace hoshi::platform
