#pragma once
#include "platform/core/Math.h"

namespace hoshi::platform {

// A half-line in world space: points origin + direction × t for t ≥ 0. `direction` has unit
// length, so t is a distance in world units.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 At(float t) const { return origin + direction * t; }
};

}  // namespace hoshi::platform
