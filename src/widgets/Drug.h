#pragma once
#include "platform/core/Math.h"
#include "platform/input/PointerHandler.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// Drags an object of the world (seen by the main camera) with the pointer, keeping the
// offset between the object and the point pressed. With `limit_on` it stays within the box
// of local coordinates [limit_min, limit_max] (see DragWithinLimits).
class Drug : public platform::Component, public platform::PointerHandler {
public:
    bool limit_on = false;
    platform::Vec3 limit_min;
    platform::Vec3 limit_max;

    static void Describe(platform::TypeBuilder<Drug>& t);

    void OnPress(bool down) override;
    void OnDrag(platform::Vec2 delta) override;

private:
    // The world point under the pointer at the depth of the press.
    platform::Vec3 PointerWorld() const;

    platform::Vec3 screenPoint;  // the object's screen point at the press, depth in z
    platform::Vec3 offset;
};

}  // namespace hoshi
