/*
 * Start works out the edge distance once, then places the object; LateUpdate places it again after
 * each frame's updates when timing is false, which suits a moving camera or object. Only the
 * height is ever changed.
 */
#include "ads/BannerAnchor.h"

#include "core/PrefKeys.h"
#include "net/DeviceInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/space/Camera.h"

namespace hoshi {

void BannerAnchor::RegisterEnums() {
    auto& r = platform::TypeRegistry::Global();
    r.AddEnum<Type>("BannerAnchor.Type", {{"World", Type::World}, {"UI", Type::UI}});
    r.AddEnum<Point>("BannerAnchor.Point", {{"TopCenter", Point::TopCenter}, {"BottomCenter", Point::BottomCenter}});
}

void BannerAnchor::Describe(platform::TypeBuilder<BannerAnchor>& t) {
    // "type" names the component in scene files, so the field goes by another key there.
    t.field("anchor_type", &BannerAnchor::type);
    t.field("point", &BannerAnchor::point);
    t.field("timing", &BannerAnchor::timing);
    t.field("main_camera", &BannerAnchor::main_camera);
    t.field("ui_camera", &BannerAnchor::ui_camera);
    t.field("banner_point", &BannerAnchor::banner_point);
}

void BannerAnchor::Start() {
    Init();
    UpdatePosition();
}

void BannerAnchor::LateUpdate() {
    if (!timing) UpdatePosition();
}

void BannerAnchor::Init() {
    const float ratio = DeviceInfo::WebDpiRatio();
    // Replaces any y loaded from the scene. A ratio of 0.5 or less gives 100, a larger one 50
    // times itself: ratio 3 with ToolPos 20 gives 170. A later change of ToolPos needs another
    // Init.
    banner_point.y = (ratio <= 0.5f ? 100.0f : ratio * 50.0f) +
                     static_cast<float>(platform::PrefStore::Default().GetInt(PrefKeys::ToolPos, 0));
}

void BannerAnchor::UpdatePosition() {
    if (!main_camera || (type == Type::UI && !ui_camera)) return;
    const float half = platform::kVirtualScreenSize.y / 2;
    const float screen_y = point == Point::TopCenter ? half - banner_point.y : -half + banner_point.y;
    const platform::CameraView main = main_camera->View();
    const platform::Vec3 w = main.ScreenToWorld({banner_point.x, screen_y}) + main.Forward() * banner_point.z;
    // A UI element lives in the other camera's space, so the point goes through its screen
    // position: the same height on screen, expressed in ui_camera's world.
    const float y = type == Type::UI ? ui_camera->ScreenToWorld(main.WorldToScreen(w)).y : w.y;
    platform::SceneObject* object = Object();
    const platform::Vec3 at = object->WorldPosition();
    object->SetWorldPosition({at.x, y, at.z});
}

}  // namespace hoshi
