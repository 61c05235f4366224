#pragma once
#include "platform/core/Math.h"
#include "platform/space/Ray.h"
#include "platform/render/Renderer.h"

namespace hoshi::platform {

// Every camera maps the virtual screen (kVirtualScreenSize: origin at the centre, y up, in
// virtual pixels); pointer positions arrive in these coordinates. Edges count as on it.
inline bool OnVirtualScreen(Vec2 p) {
    const Vec2 half = kVirtualScreenSize * 0.5f;
    return p.x >= -half.x && p.x <= half.x && p.y >= -half.y && p.y <= half.y;
}

// What an orthographic camera sees, as plain values: its frame in the world (rotation and
// position; scale plays no part) and its half height. The camera looks along its local +z; the
// screen's x and y are its local x and y. With the default half height of 568 one world unit
// is one virtual pixel; a larger half height zooms out.
struct CameraView {
    Mat4 frame;  // camera space → world
    float ortho_size = kVirtualScreenSize.y / 2;
    bool is_ui = false;

    float UnitsPerPixel() const { return ortho_size / (kVirtualScreenSize.y / 2); }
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
