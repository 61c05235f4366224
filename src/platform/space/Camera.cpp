#include "platform/space/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {
namespace {

// Every camera alive, so finding one of a role (several times a frame: layout, drawing, taps)
// looks at the few cameras instead of every component of the scenes.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Where an object stands in the lookup order: its scene's place, then the child indexes from
// its root down.
std::vector<int> TreeOrder(const SceneObject& object, const SceneManager& scenes) {
    std::vector<int> key;
    const SceneObject* o = &object;
    for (; o->Parent(); o = o->Parent()) key.push_back(o->SiblingIndex());
    int root = 0, scene = static_cast<int>(scenes.SceneCount());
    for (std::size_t i = 0; i < scenes.SceneCount(); ++i) {
        const Scene* s = scenes.SceneAt(i);
        if (s != o->GetScene()) continue;
        scene = static_cast<int>(i);
        for (std::size_t r = 0; r < s->RootCount(); ++r)
            if (s->RootAt(r) == o) root = static_cast<int>(r);
    }
    key.push_back(root);
    key.push_back(scene);
    std::reverse(key.begin(), key.end());
    return key;
}

Camera* FindRole(bool ui) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    Camera* first = nullptr;
    std::vector<int> first_order;
    for (Camera* c : LiveCameras()) {
        if (c->is_ui != ui || !c->IsActiveAndEnabled()) continue;
        std::vector<int> order = TreeOrder(*c->Object(), engine->Scenes());
        if (!first || order < first_order) {
            first = c;
            first_order = std::move(order);
        }
    }
    return first;
}

CameraView DefaultView(bool ui) {
    CameraView v;
    v.is_ui = ui;
    return v;
}

// The object's world matrix with the scale taken out of each axis.
Mat4 Unscaled(Mat4 m) {
    for (int col = 0; col < 3; ++col) {
        const float len = Vec3{m.m[col * 4], m.m[col * 4 + 1], m.m[col * 4 + 2]}.Length();
        if (len == 0) continue;
        for (int row = 0; row < 3; ++row) m.m[col * 4 + row] /= len;
    }
    return m;
}

}  // namespace

Camera::Camera() { LiveCameras().push_back(this); }

Camera::~Camera() { std::erase(LiveCameras(), this); }

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.field("is_ui", &Camera::is_ui);
    t.field("ortho_size", &Camera::ortho_size);
}

Camera* Camera::Main() { return FindRole(false); }
Camera* Camera::UI() { return FindRole(true); }

CameraView Camera::MainView() {
    Camera* c = Main();
    return c ? c->View() : DefaultView(false);
}

CameraView Camera::UIView() {
    Camera* c = UI();
    return c ? c->View() : DefaultView(true);
}

CameraView Camera::View() const {
    CameraView v;
    v.frame = Unscaled(Object()->WorldMatrix());
    v.ortho_size = ortho_size;
    v.is_ui = is_ui;
    return v;
}

}  // namespace hoshi::platform
