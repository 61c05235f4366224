#pragma once
#include "platform/core/Math.h"

namespace hoshi::platform {
class SceneObject;
}

namespace hoshi {

// Moves a dragged object towards `world` without leaving its box of local coordinates
// [min, max], for the first `axes` axes (x, y, then z): an axis whose local coordinate is
// inside the box (with 0.01 of slack) follows the pointer on that world axis, then every
// such local coordinate is clamped into the box. So a coordinate pushed past the box by 0.01
// or less is pulled back onto its edge, and the object never ends a frame outside it.
void DragWithinLimits(platform::SceneObject& object, platform::Vec3 world, platform::Vec3 min, platform::Vec3 max,
                      int axes);

}  // namespace hoshi
