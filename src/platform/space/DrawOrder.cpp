#include "platform/space/DrawOrder.h"

#include <algorithm>
#include <cstdint>

#include "platform/loading/SceneManager.h"
#include "platform/space/DrawnArea.h"

namespace hoshi::platform {
namespace {

// An object of the last walk, with what the walk found out about it.
struct Walked {
    SceneObject* object;
    const DrawnArea* area;
    int camera;
};

// The last walk over the scenes' trees, kept while no tree has changed: hit tests, the play
// driver and the draw pass ask for the order several times a frame, and walking every object
// and asking each whether it draws was most of the cost. Depths are plain fields, so they are
// read afresh on every call.
struct WalkCache {
    const SceneManager* scenes = nullptr;
    std::uint64_t version = 0;
    std::vector<Walked> objects;
};

// `camera`: the parent's, which an object without a layer of its own inherits (so the walk
// never climbs back up for it).
void Walk(SceneObject* o, int camera, std::vector<Walked>& out) {
    if (!o->ActiveSelf()) return;
    if (o->HasOwnLayer()) camera = CameraIndexOf(*o);
    out.push_back({o, o->GetComponent<DrawnArea>(), camera});
    for (std::size_t i = 0; i < o->ChildCount(); ++i) Walk(o->ChildAt(i), camera, out);
}

const std::vector<Walked>& WalkedObjects(const SceneManager& scenes) {
    static WalkCache cache;
    if (cache.scenes == &scenes && cache.version == SceneObject::TreeVersion()) return cache.objects;
    cache.objects.clear();
    for (std::size_t s = 0; s < scenes.SceneCount(); ++s) {
        Scene* scene = scenes.SceneAt(s);
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            Walk(scene->RootAt(i), CameraIndexOf(*scene->RootAt(i)), cache.objects);
    }
    cache.scenes = &scenes;
    cache.version = SceneObject::TreeVersion();
    return cache.objects;
}

}  // namespace

int CameraIndexOf(const SceneObject& object) { return object.Layer() == "UI" ? 1 : 0; }

int DepthOf(const SceneObject& object) {
    const DrawnArea* area = object.GetComponent<DrawnArea>();
    return area ? area->DrawDepth() : 0;
}

std::vector<OrderedObject> ObjectsInDrawOrder(const SceneManager& scenes) {
    const std::vector<Walked>& walked = WalkedObjects(scenes);
    std::vector<OrderedObject> out;
    out.reserve(walked.size());
    int tree = 0;
    for (const Walked& w : walked) out.push_back({w.object, {w.camera, w.area ? w.area->DrawDepth() : 0, tree++}});
    // Tree positions are all different, so no two keys are equal and a plain sort is stable.
    std::sort(out.begin(), out.end(), [](const OrderedObject& a, const OrderedObject& b) { return a.key < b.key; });
    return out;
}

}  // namespace hoshi::platform
