#pragma once
#include "platform/core/Math.h"

namespace hoshi::platform {

// The part of the world a camera (0 main, 1 UI) shows, as its edges, and the world point at
// its centre. Both cameras are plain orthographic views of the virtual screen's size, so a
// world point p shows at p - center on the virtual screen.
struct CameraRect {
    Vec2 center;
    float left, bottom, right, top;

    static CameraRect Of(int camera);
    Vec2 ToScreen(Vec2 world) const { return world - center; }
};

}  // namespace hoshi::platform
