#pragma once
#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

// A flat rectangular touch area in the object's x-y plane. A zero `size` takes the object's
// authored size, and then also follows the pivot of the object's widget, so the area covers
// what is drawn; `offset` moves the centre in local units. Rotation about z and scale apply
// through the world matrix; the z of the world is ignored (as 2D point tests do). An area
// with no extent is never hit. Disable the component to make the object refuse taps.
// `is_trigger` makes its contacts overlaps rather than solid contacts (ContactSystem).
class BoxCollider2D : public Component {
public:
    Vec2 size;
    Vec2 offset;
    bool is_trigger = false;

    static void Describe(TypeBuilder<BoxCollider2D>& t);

    Vec2 EffectiveSize() const;
    Vec2 LocalCenter() const;
    Vec3 WorldCenter() const;
    // Whether the world point (x, y) lies inside the area, edges included.
    bool Contains(Vec2 world) const;
};

}  // namespace hoshi::platform
