#pragma once
#include "platform/space/CameraView.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

// An orthographic camera placed by its object's transform (see CameraView for the geometry).
// There are two roles: the UI camera (`is_ui`) draws and hits the "UI" layer, the main camera
// everything else. When a scene has none of a role, the default view stands in: at the
// origin, looking along +z, half height 568.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    bool is_ui = false;
    float ortho_size = kVirtualScreenSize.y / 2;

    static void Describe(TypeBuilder<Camera>& t);

    // The first active and enabled camera of the role, in scene and tree order; null if none.
    static Camera* Main();
    static Camera* UI();
    // The view of that camera, or the default view of the role.
    static CameraView MainView();
    static CameraView UIView();

    CameraView View() const;
    Vec3 ScreenToWorld(Vec2 screen) const { return View().ScreenToWorld(screen); }
    Vec2 WorldToScreen(Vec3 world) const { return View().WorldToScreen(world); }
    Ray ScreenPointToRay(Vec2 screen) const { return View().ScreenPointToRay(screen); }
};

}  // namespace hoshi::platform
