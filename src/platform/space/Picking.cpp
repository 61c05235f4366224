/*
 * Resolves screen points to scene objects. Flat areas are tested by walking the draw order from
 * its back end, so the frontmost match ends the search; boxes are gathered along a ray and sorted
 * by distance. HitTestTap chains the two, trying the ray only when no flat area was hit.
 */
#include "platform/space/Picking.h"

#include <algorithm>

#include "platform/frame/Engine.h"
#include "platform/space/BoxCollider.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/space/Camera.h"
#include "platform/space/DrawOrder.h"

namespace hoshi::platform {
namespace {

std::size_t g_tap_count = 0;

// One enabled area containing the point is enough, so an object may combine several areas.
bool HasAreaAt(const SceneObject& object, Vec2 world) {
    for (BoxCollider2D* area : object.GetComponents<BoxCollider2D>())
        if (area->IsActiveAndEnabled() && area->Contains(world)) return true;
    return false;
}

}  // namespace

SceneObject* HitTest2D(const CameraView& camera, Vec2 screen) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine || !OnVirtualScreen(screen)) return nullptr;
    const Vec2 world = camera.ScreenToWorld(screen).xy();
    const int wanted = camera.is_ui ? 1 : 0;
    const std::vector<OrderedObject> order = ObjectsInDrawOrder(engine->Scenes());
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (it->key.camera == wanted && HasAreaAt(*it->object, world)) return it->object;
    return nullptr;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray) {
    std::vector<RaycastHit> hits;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return hits;
    for (BoxCollider* box : engine->Scenes().FindComponents<BoxCollider>(false)) {
        // Index 0 is the main camera; this keeps boxes on the UI layer out of the results.
        if (!box->IsActiveAndEnabled() || CameraIndexOf(*box->Object()) != 0) continue;
        if (auto t = box->Intersect(ray)) hits.push_back({box->Object(), box, *t, ray.At(*t)});
    }
    // The stable sort keeps boxes at equal distance, such as several around the ray's origin at 0,
    // in the order FindComponents gave them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray) {
    std::vector<RaycastHit> hits = RaycastAll(ray);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

TapHit HitTestTap(Vec2 screen) {
    // Counted before the early return, so points off the screen add to the total too.
    ++g_tap_count;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine || !OnVirtualScreen(screen)) return {};
    const CameraView ui = Camera::UIView();
    const CameraView main = Camera::MainView();
    // One walk serves both 2D steps: the draw order puts the UI camera's objects last, so
    // from the back they come first, then the main camera's.
    const Vec2 on_ui = ui.ScreenToWorld(screen).xy();
    // The two cameras may differ in place and zoom, so the same screen point needs a world point
    // for each.
    const Vec2 on_main = main.ScreenToWorld(screen).xy();
    const std::vector<OrderedObject> order = ObjectsInDrawOrder(engine->Scenes());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const bool is_ui = it->key.camera == 1;
        if (HasAreaAt(*it->object, is_ui ? on_ui : on_main))
            return {is_ui ? TapHit::Kind::UI : TapHit::Kind::World2D, it->object};
    }
    // A flat area in the main camera's layer wins over a box even when the box is nearer to the
    // camera.
    if (auto hit = Raycast(main.ScreenPointToRay(screen))) return {TapHit::Kind::World3D, hit->object};
    return {};
}

std::size_t HitTestTapCount() { return g_tap_count; }

}  // namespace hoshi::platform
