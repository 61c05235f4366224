/*
 * Places the dragged object by the pointer's absolute position, not by adding up the event's
 * delta, so it can't drift away from the pointer after many small moves.
 */
#include "widgets/UI_Drug.h"

#include "platform/space/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "widgets/DragLimits.h"

namespace hoshi {

void UI_Drug::Describe(platform::TypeBuilder<UI_Drug>& t) {
    t.field("limit_on", &UI_Drug::limit_on);
    t.field("limit_min", &UI_Drug::limit_min);
    t.field("limit_max", &UI_Drug::limit_max);
}

void UI_Drug::OnDrag(platform::Vec2) {
    platform::Vec3 p = platform::Camera::UIView().ScreenToWorld(platform::Input::MousePosition());
    p.z = 0;
    if (!limit_on) {
        Object()->SetWorldPosition(p);
        return;
    }
    DragWithinLimits(*Object(), p, {limit_min.x, limit_min.y, 0}, {limit_max.x, limit_max.y, 0}, 2);
    // Local z is zeroed last, whatever z the limited move left.
    Object()->position.z = 0;
}

}  // namespace hoshi
