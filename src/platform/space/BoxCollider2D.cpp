/*
 * Answers point tests and placement for a flat rectangle attached to an object, in that object's
 * local x-y plane. Size and centre share one rule: an all-zero size falls back to the object's
 * own.
 */
#include "platform/space/BoxCollider2D.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/space/DrawnArea.h"

namespace hoshi::platform {
namespace {

// Both sides must be 0; a size of (0, 5) is kept as given, so Contains rejects it as having no
// extent.
bool FromObject(Vec2 size) { return size.x == 0 && size.y == 0; }

}  // namespace

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
    t.field("size", &BoxCollider2D::size);
    t.field("offset", &BoxCollider2D::offset);
    t.field("is_trigger", &BoxCollider2D::is_trigger);
}

Vec2 BoxCollider2D::EffectiveSize() const { return FromObject(size) ? Object()->size : size; }

Vec2 BoxCollider2D::LocalCenter() const {
    if (!FromObject(size)) return offset;
    const DrawnArea* drawn = Object()->GetComponent<DrawnArea>();
    return drawn ? drawn->DrawnCenter() + offset : offset;
}

Vec3 BoxCollider2D::WorldCenter() const {
    const Vec2 c = LocalCenter();
    return Object()->WorldMatrix().TransformPoint({c.x, c.y, 0});
}

bool BoxCollider2D::Contains(Vec2 world) const {
    const Vec2 s = EffectiveSize();
    // The matrix is column-major, so the translation sits at 12 and 13. With scale 2 at x = 10 and
    // width 4, world x 14 gives px 4, local 2, exactly on the edge and inside.
    if (s.x <= 0 || s.y <= 0) return false;
    // Invert the x-y part of the world matrix: [a b; c d] · local + t = world.
    const Mat4 m = Object()->WorldMatrix();
    const float a = m.m[0], b = m.m[4], c = m.m[1], d = m.m[5];
    const float det = a * d - b * c;
    // An axis scaled to 0 or a plane turned edge-on leaves no area to hit, and the division below
    // would fail.
    if (det == 0) return false;
    const float px = world.x - m.m[12], py = world.y - m.m[13];
    const Vec2 local{(d * px - b * py) / det, (a * py - c * px) / det};
    const Vec2 centre = LocalCenter();
    return std::abs(local.x - centre.x) <= s.x / 2 && std::abs(local.y - centre.y) <= s.y / 2;
}

}  // namespace hoshi::platform
