#pragma once
#include <cstddef>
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

// Where a tap lands: the UI layer through the scene's UI camera first, then world 2D touch
// areas through its main camera, then the main camera's ray — the cameras that draw, so what
// the player sees on top is what is hit. A point off the virtual screen (on the letterbox bars)
// lands nowhere. This is the one routing of the pointer: Input resolves each press, move and
// release through it once and hands the result to the touch dispatcher, the touches the game
// polls (Touch::hit) and the press of the frame (Input::PressHit), so no two readers of one
// tap can disagree.
struct TapHit {
    enum class Kind { None, UI, World2D, World3D };
    Kind kind = Kind::None;
    SceneObject* object = nullptr;
};
TapHit HitTestTap(Vec2 screen);
// How many times HitTestTap ran in this process (for the benchmarks).
std::size_t HitTestTapCount();

}  // namespace hoshi::platform
