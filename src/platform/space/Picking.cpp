#include "platform/space/Picking.h"

#include <algorithm>

#include "platform/frame/Engine.h"
#include "platform/space/BoxCollider.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/space/Camera.h"
#include "platform/space/DrawOrder.h"

namespace hoshi::platform {
namespace {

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
        if (!box->IsActiveAndEnabled() || CameraIndexOf(*box->Object()) != 0) continue;
        if (auto t = box->Intersect(ray)) hits.push_back({box->Object(), box, *t, ray.At(*t)});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray) {
    std::vector<RaycastHit> hits = RaycastAll(ray);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

TapHit HitTestTap(Vec2 screen, const CameraView& ui, const CameraView& main) {
    if (!OnVirtualScreen(screen)) return {};
    if (SceneObject* o = HitTest2D(ui, screen)) return {TapHit::Kind::UI, o};
    if (SceneObject* o = HitTest2D(main, screen)) return {TapHit::Kind::World2D, o};
    if (auto hit = Raycast(main.ScreenPointToRay(screen))) return {TapHit::Kind::World3D, hit->object};
    return {};
}

TapHit HitTestTap(Vec2 screen) { return HitTestTap(screen, Camera::UIView(), Camera::MainView()); }

}  // namespace hoshi::platform
