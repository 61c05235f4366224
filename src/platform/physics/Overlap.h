#pragma once
#include <array>

#include "platform/core/Math.h"

namespace hoshi::platform {

// A parallelogram in the world x-y plane: its centre and the half-edge vectors from it.
struct FlatRect {
    Vec2 center;
    std::array<Vec2, 2> half;
};

// A parallelepiped in the world: its centre and its three half-edge vectors (one may be zero,
// for a flat box).
struct SolidBox {
    Vec3 center;
    std::array<Vec3, 3> half;
};

// Separating-axis tests; shapes that only touch count as overlapping, so two flat boxes in
// one plane can meet.
bool Overlaps(const FlatRect& a, const FlatRect& b);
bool Overlaps(const SolidBox& a, const SolidBox& b);

}  // namespace hoshi::platform
