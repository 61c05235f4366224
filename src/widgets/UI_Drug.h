#pragma once
#include "platform/core/Math.h"
#include "platform/input/PointerHandler.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// Drags an object of the UI layer: on every drag its position goes to the point under the
// pointer seen by the UI camera (z 0); a press alone moves nothing. With `limit_on` it stays
// within [limit_min, limit_max] of local x and y (see DragWithinLimits).
class UI_Drug : public platform::Component, public platform::PointerHandler {
public:
    bool limit_on = false;
    platform::Vec2 limit_min;
    platform::Vec2 limit_max;

    static void Describe(platform::TypeBuilder<UI_Drug>& t);

    void OnDrag(platform::Vec2 delta) override;
};

}  // namespace hoshi
