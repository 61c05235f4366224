#include "platform/physics/Overlap.h"

#include <cmath>
#include <vector>

namespace hoshi::platform {
namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

template <class V, std::size_t N>
float Reach(const std::array<V, N>& half, V axis) {
    float r = 0;
    for (const V& h : half) r += std::abs(Dot(h, axis));
    return r;
}

// Whether `axis` separates the two shapes. Axes are normalised so the slack is in world
// units; a near-zero axis (the cross product of parallel edges) separates nothing.
template <class Shape, class V>
bool Separates(const Shape& a, const Shape& b, V axis) {
    constexpr float kSlack = 1e-3f;
    const float length = std::sqrt(Dot(axis, axis));
    if (length < 1e-6f) return false;
    axis = axis * (1 / length);
    return std::abs(Dot(b.center - a.center, axis)) > Reach(a.half, axis) + Reach(b.half, axis) + kSlack;
}

}  // namespace

bool Overlaps(const FlatRect& a, const FlatRect& b) {
    for (const FlatRect* s : {&a, &b})
        for (Vec2 h : s->half)
            if (Separates(a, b, Vec2{-h.y, h.x})) return false;
    return true;
}

bool Overlaps(const SolidBox& a, const SolidBox& b) {
    std::vector<Vec3> axes;
    for (const SolidBox* s : {&a, &b}) {
        const auto& h = s->half;
        // Face normals; a flat box has one face, and its edges give the side planes below.
        axes.push_back(Cross(h[1], h[2]));
        axes.push_back(Cross(h[2], h[0]));
        axes.push_back(Cross(h[0], h[1]));
        for (const Vec3& e : h) axes.push_back(Cross(e, Cross(h[0], h[1])));
    }
    for (const Vec3& ea : a.half)
        for (const Vec3& eb : b.half) axes.push_back(Cross(ea, eb));
    for (const Vec3& axis : axes)
        if (Separates(a, b, axis)) return false;
    return true;
}

}  // namespace hoshi::platform
