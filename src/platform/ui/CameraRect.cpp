/*
 * Turns two opposite corners of the virtual screen into world points; any camera number but 1 gets
 * the main view.
 */
#include "platform/ui/CameraRect.h"

#include "platform/input/Camera.h"

namespace hoshi::platform {

CameraRect CameraRect::Of(int camera) {
    const CameraView view = camera == 1 ? Camera::UIView() : Camera::MainView();
    const Vec3 low = view.ScreenToWorld({-kVirtualWidth / 2, -kVirtualHeight / 2});
    const Vec3 high = view.ScreenToWorld({kVirtualWidth / 2, kVirtualHeight / 2});
    return {view, low.x, low.y, high.x, high.y};
}

}  // namespace hoshi::platform
