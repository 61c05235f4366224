/*
 * Follows the pointer in world space, one axis at a time, then limits the result in local space in
 * a second pass. Each min must not exceed its max, as std::clamp requires.
 */
#include "widgets/DragLimits.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace hoshi {
namespace {

constexpr float kSlack = 0.01f;

float& Axis(platform::Vec3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

}  // namespace

void DragWithinLimits(platform::SceneObject& object, platform::Vec3 world, platform::Vec3 min, platform::Vec3 max,
                      int axes) {
    for (int i = 0; i < axes; ++i) {
        const float local = Axis(object.position, i);
        // With a box of 0 to 10, a local 10.005 still follows the pointer, while 10.5 skips the
        // move and is just clamped to 10 below.
        if (local < Axis(min, i) - kSlack || local > Axis(max, i) + kSlack) continue;
        // Read again for each axis so that moves already made on earlier axes are kept.
        platform::Vec3 at = object.WorldPosition();
        Axis(at, i) = Axis(world, i);
        object.SetWorldPosition(at);
    }
    // Clamping waits until every world move is done, because under a rotated parent one world axis
    // can change several local coordinates.
    for (int i = 0; i < axes; ++i) {
        float& local = Axis(object.position, i);
        local = std::clamp(local, Axis(min, i), Axis(max, i));
    }
}

}  // namespace hoshi
