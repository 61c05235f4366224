#pragma once
#include "platform/core/Math.h"
#include "platform/input/Ray.h"

namespace hoshi::platform {

// The virtual screen every camera maps: 640 × 1136 portrait, origin at the centre, y up, in
// virtual pixels. The window letterboxes it; pointer positions arrive in these coordinates.
inline constexpr float kVirtualWidth = 640;
inline constexpr float kVirtualHeight = 1136;
inline bool OnVirtualScreen(Vec2 p) {
    return p.x >= -kVirtualWidth / 2 && p.x <= kVirtualWidth / 2 && p.y >= -kVirtualHeight / 2 &&
           p.y <= kVirtualHeight / 2;
}

// What an orthographic camera sees, as plain values: its frame in the world (rotation and
// position; scale plays no part) and its half height. The camera looks along its local +z; the
// screen's x and y are its local x and y. With the default half height of 568 one world unit
// is one virtual pixel; a larger half height zooms out.
struct CameraView {
    Mat4 frame;  // camera space → world
    float ortho_size = kVirtualHeight / 2;
    bool is_ui = false;

    float UnitsPerPixel() const { return ortho_size / (kVirtualHeight / 2); }
    Vec3 Forward() const;
    // The point of the camera's plane (its local z = 0) under a screen point.
    Vec3 ScreenToWorld(Vec2 screen) const;
    // The screen point a world point projects to (depth dropped).
    Vec2 WorldToScreen(Vec3 world) const;
    // Depth of a world point along the view; negative behind the camera.
    float DepthOf(Vec3 world) const;
    // From the camera's plane under the screen point, along the view.
    Ray ScreenPointToRay(Vec2 screen) const;
};

}  // namespace hoshi::platform
