#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/space/Ray.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

// A box touch area for rays: `size` (width, height, depth) around `center`, in the object's
// local space, so the object's rotation and scale turn and stretch it. A zero size takes the
// object's authored size with no depth (a flat box, still hit face-on). `is_trigger` makes
// its contacts overlaps rather than solid contacts (ContactSystem).
class BoxCollider : public Component {
public:
    Vec3 size;
    Vec3 center;
    bool is_trigger = false;

    static void Describe(TypeBuilder<BoxCollider>& t);

    Vec3 EffectiveSize() const;
    Vec3 WorldCenter() const;
    // Distance along the ray to where it enters the box (0 when the ray starts inside it);
    // none when it misses or the box lies wholly behind the ray's origin.
    std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace hoshi::platform
