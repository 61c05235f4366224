#pragma once
#include "platform/input/CameraView.h"

namespace hoshi::platform {

// A camera's view (0 main, 1 UI — the scene's Camera of that role, or the default view at the
// origin) with the world rectangle it shows, for layout against the screen. Cameras are
// taken as upright: a turned camera still draws correctly, but screen anchors use the
// rectangle of its unturned view.
struct CameraRect {
    CameraView view;
    float left, bottom, right, top;

    static CameraRect Of(int camera);
};

}  // namespace hoshi::platform
