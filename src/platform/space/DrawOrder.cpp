#include "platform/space/DrawOrder.h"

#include <algorithm>

#include "platform/loading/SceneManager.h"
#include "platform/space/DrawnArea.h"

namespace hoshi::platform {
namespace {

void Walk(SceneObject* o, std::vector<OrderedObject>& out, int& tree) {
    if (!o->ActiveSelf()) return;
    out.push_back({o, {CameraIndexOf(*o), DepthOf(*o), tree++}});
    for (std::size_t i = 0; i < o->ChildCount(); ++i) Walk(o->ChildAt(i), out, tree);
}

}  // namespace

int CameraIndexOf(const SceneObject& object) { return object.Layer() == "UI" ? 1 : 0; }

int DepthOf(const SceneObject& object) {
    const DrawnArea* area = object.GetComponent<DrawnArea>();
    return area ? area->DrawDepth() : 0;
}

std::vector<OrderedObject> ObjectsInDrawOrder(const SceneManager& scenes) {
    std::vector<OrderedObject> out;
    int tree = 0;
    for (std::size_t s = 0; s < scenes.SceneCount(); ++s) {
        Scene* scene = scenes.SceneAt(s);
        for (std::size_t i = 0; i < scene->RootCount(); ++i) Walk(scene->RootAt(i), out, tree);
    }
    std::stable_sort(out.begin(), out.end(), [](const OrderedObject& a, const OrderedObject& b) { return a.key < b.key; });
    return out;
}

}  // namespace hoshi::platform
