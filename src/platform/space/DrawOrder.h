#pragma once
#include <vector>

namespace hoshi::platform {

class SceneManager;
class SceneObject;

// The order in which things are drawn, back to front — and so which touch area is in front:
// camera (main for the "Default" layer, then UI for the "UI" layer), then depth (the depth of
// the object's widget, 0 without one), then tree order (scene order, then pre-order).
struct DrawKey {
    int camera = 0;
    int depth = 0;
    int tree = 0;

    bool operator<(const DrawKey& o) const {
        if (camera != o.camera) return camera < o.camera;
        if (depth != o.depth) return depth < o.depth;
        return tree < o.tree;
    }
};

struct OrderedObject {
    SceneObject* object;
    DrawKey key;
};

// Every object active in the hierarchy, sorted back to front.
std::vector<OrderedObject> ObjectsInDrawOrder(const SceneManager& scenes);

int CameraIndexOf(const SceneObject& object);  // 0 main, 1 UI
int DepthOf(const SceneObject& object);

}  // namespace hoshi::platform
