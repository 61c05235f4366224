#pragma once
#include "platform/core/Math.h"

namespace hoshi::platform {

// Where a widget's position sits within its rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The offset from the pivot point to the rectangle's centre, for a rectangle of `size`.
inline Vec2 PivotToCenter(Pivot p, Vec2 size) {
    const int i = static_cast<int>(p);
    const float fx = static_cast<float>(i % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float fy = static_cast<float>(i / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
    return {(0.5f - fx) * size.x, (fy - 0.5f) * size.y};
}

}  // namespace hoshi::platform
