#pragma once
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/space/CameraView.h"
#include "platform/space/Ray.h"

namespace hoshi::platform {

class BoxCollider;
class SceneObject;

// The raw queries behind taps, over the scenes of the current engine. Only touch areas that
// are enabled, on objects active in the hierarchy, take part.

// The frontmost object with a 2D touch area under a screen point, among the objects that
// camera draws (the UI layer for the UI camera, the rest for the main camera). Front is the
// draw order (camera, depth, tree order): what the player sees on top is what is hit. A point
// off the virtual screen hits nothing, so objects parked outside the view are never hit.
SceneObject* HitTest2D(const CameraView& camera, Vec2 screen);

struct RaycastHit {
    SceneObject* object = nullptr;
    BoxCollider* collider = nullptr;
    float distance = 0;
    Vec3 point;
};

// 3D touch areas along an unlimited ray, nearest first; UI-layer objects are not hit.
// Boxes wholly behind the ray's origin are not hit; one around the origin is hit at distance 0.
std::vector<RaycastHit> RaycastAll(const Ray& ray);
std::optional<RaycastHit> Raycast(const Ray& ray);

// Where a tap lands: the UI layer through the UI camera first, then world 2D touch areas
// through the main camera, then the main camera's ray. A point off the virtual screen (on the
// letterbox bars) lands nowhere.
struct TapHit {
    enum class Kind { None, UI, World2D, World3D };
    Kind kind = Kind::None;
    SceneObject* object = nullptr;
};
TapHit HitTestTap(Vec2 screen, const CameraView& ui, const CameraView& main);
// The same through the scene's own UI and main cameras.
TapHit HitTestTap(Vec2 screen);

}  // namespace hoshi::platform
