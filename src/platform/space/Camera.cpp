#include "platform/space/Camera.h"

#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {
namespace {

Camera* FindRole(bool ui) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (Camera* c : engine->Scenes().FindComponents<Camera>(false))
        if (c->is_ui == ui && c->IsActiveAndEnabled()) return c;
    return nullptr;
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
