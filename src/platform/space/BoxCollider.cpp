/*
 * Tests rays against a box given in the local space of its scene object. Placement, rotation and
 * scale come from the object's world matrix at each call, so nothing needs updating when the
 * object moves. is_trigger plays no part in the test.
 */
#include "platform/space/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.field("size", &BoxCollider::size);
    t.field("center", &BoxCollider::center);
    t.field("is_trigger", &BoxCollider::is_trigger);
}

Vec3 BoxCollider::EffectiveSize() const {
    if (size == Vec3{}) return {Object()->size.x, Object()->size.y, 0};
    return size;
}

Vec3 BoxCollider::WorldCenter() const { return Object()->WorldMatrix().TransformPoint(center); }

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Mat4 world = Object()->WorldMatrix();
    const Vec3 scale = world.LossyScale();
    // A zero scale flattens the matrix, which then has no inverse.
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return std::nullopt;
    // In local space the box is axis-aligned; an affine map keeps the ray parameter, so the
    // entry t found there is the world distance (the world direction has unit length).
    const Mat4 inv = world.Inverse();
    const Vec3 o = inv.TransformPoint(ray.origin);
    const Vec3 d = inv.TransformVector(ray.direction);
    const Vec3 half = EffectiveSize() * 0.5f;
    const float oo[3] = {o.x - center.x, o.y - center.y, o.z - center.z};
    const float dd[3] = {d.x, d.y, d.z};
    const float hh[3] = {std::abs(half.x), std::abs(half.y), std::abs(half.z)};
    float t_in = -std::numeric_limits<float>::infinity();
    float t_out = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to this pair of faces, so dividing is no use: it misses unless its
        // origin lies between them.
        if (std::abs(dd[axis]) < 1e-12f) {
            if (oo[axis] < -hh[axis] || oo[axis] > hh[axis]) return std::nullopt;
            continue;
        }
        // From -5 along +1 with a half size of 1, t1 is 4 and t2 is 6. A negative direction yields
        // them in reverse, hence the swap.
        float t1 = (-hh[axis] - oo[axis]) / dd[axis];
        float t2 = (hh[axis] - oo[axis]) / dd[axis];
        if (t1 > t2) std::swap(t1, t2);
        t_in = std::max(t_in, t1);
        t_out = std::min(t_out, t2);
    }
    if (t_in > t_out || t_out < 0) return std::nullopt;
    // An origin inside the box has a negative entry, reported as distance 0.
    return std::max(t_in, 0.0f);
}

}  // namespace hoshi::platform
