/*
 * Maps two opposite corners of the virtual screen through the chosen camera; any index other than
 * 1 selects the main camera.
 */
#include "platform/space/CameraRect.h"

#include "platform/space/Camera.h"

namespace hoshi::platform {

CameraRect CameraRect::Of(int camera) {
    const CameraView view = camera == 1 ? Camera::UIView() : Camera::MainView();
    const Vec2 half = kVirtualScreenSize * 0.5f;
    const Vec3 low = view.ScreenToWorld(Vec2{0, 0} - half);
    const Vec3 high = view.ScreenToWorld(half);
    return {view, low.x, low.y, high.x, high.y};
}

}  // namespace hoshi::platform
