/*
 * Drags an object in the plane where it was pressed. OnPress saves the object's depth and its
 * offset from the pointer, and OnDrag adds that offset to the current pointer point, so a press
 * must come before the drags that use it.
 */
#include "widgets/Drug.h"

#include "platform/space/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "widgets/DragLimits.h"

namespace hoshi {

using platform::Camera;

void Drug::Describe(platform::TypeBuilder<Drug>& t) {
    t.field("limit_on", &Drug::limit_on);
    t.field("limit_min", &Drug::limit_min);
    t.field("limit_max", &Drug::limit_max);
}

platform::Vec3 Drug::PointerWorld() const {
    const platform::CameraView view = Camera::MainView();
    // The screen point is first taken into the world, then pushed along the view direction by the
    // saved depth.
    return view.ScreenToWorld(platform::Input::MousePosition()) + view.Forward() * screenPoint.z;
}

void Drug::OnPress(bool down) {
    if (!down) return;
    const platform::CameraView view = Camera::MainView();
    const platform::Vec3 at = Object()->WorldPosition();
    const platform::Vec2 screen = view.WorldToScreen(at);
    // Must be set before the next line, since PointerWorld reads the depth from screenPoint.z.
    screenPoint = {screen.x, screen.y, view.DepthOf(at)};
    // Keeps the object from jumping to the pointer: pressed at x 3 with the object at x 5, it
    // stays 2 ahead.
    offset = at - PointerWorld();
}

void Drug::OnDrag(platform::Vec2) {
    const platform::Vec3 target = PointerWorld() + offset;
    if (limit_on)
        DragWithinLimits(*Object(), target, limit_min, limit_max, 3);
    else
        Object()->SetWorldPosition(target);
}

}  // namespace hoshi
