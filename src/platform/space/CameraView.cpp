/*
 * Converts between virtual-screen points and world space through the camera's frame, with rays
 * starting on the camera's plane.
 */
#include "platform/space/CameraView.h"

namespace hoshi::platform {

Vec3 CameraView::Forward() const {
    const Vec3 f = frame.TransformVector({0, 0, 1});
    const float len = f.Length();
    return len > 0 ? f * (1.0f / len) : Vec3{0, 0, 1};
}

Vec3 CameraView::ScreenToWorld(Vec2 screen) const {
    // A half height of 1136 against 568 gives k = 2, so screen x 100 lies 200 units from the
    // camera's centre.
    const float k = UnitsPerPixel();
    return frame.TransformPoint({screen.x * k, screen.y * k, 0});
}

Vec2 CameraView::WorldToScreen(Vec3 world) const {
    const Vec3 local = frame.Inverse().TransformPoint(world);
    const float k = UnitsPerPixel();
    return {local.x / k, local.y / k};
}

float CameraView::DepthOf(Vec3 world) const { return frame.Inverse().TransformPoint(world).z; }

Ray CameraView::ScreenPointToRay(Vec2 screen) const { return {ScreenToWorld(screen), Forward()}; }

}  // namespace hoshi::platform
