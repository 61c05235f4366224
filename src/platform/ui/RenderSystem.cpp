#include "platform/ui/RenderSystem.h"

#include <cmath>
#include <numbers>

#include "platform/device/ScreenCapture.h"
#include "platform/render/Renderer.h"
#include "platform/loading/SceneManager.h"
#include "platform/space/Camera.h"
#include "platform/space/DrawOrder.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace hoshi::platform {
namespace {

// How far a matrix turns the x axis about z, in radians.
float AngleZ(const Mat4& m) { return std::atan2(m.m[1], m.m[0]); }

// Whether a quad, however it is turned, lies wholly outside the virtual screen (objects parked
// out of view cost nothing to draw).
bool OffScreen(const Quad& q) {
    const float reach = 0.5f * std::hypot(q.size.x, q.size.y);
    const Vec2 half = kVirtualScreenSize * 0.5f;
    return std::abs(q.center.x) - reach > half.x || std::abs(q.center.y) - reach > half.y;
}

}  // namespace

void RenderSystem::Render() {
    if (draw_only_for_captures && ScreenCapture::PendingCount() == 0) return;
    DrawScenes();
    ScreenCapture::ServePending();
    renderer_.EndFrame();
}

void RenderSystem::DrawScenes() {
    renderer_.BeginFrame(clear_color);
    views_[0] = Camera::MainView();
    views_[1] = Camera::UIView();
    for (const OrderedObject& entry : ObjectsInDrawOrder(scenes_)) {
        const SceneObject& object = *entry.object;
        bool alpha_known = false;
        float panel_alpha = 1;
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* widget = ComponentCast<Widget>(object.ComponentAt(i));
            if (!widget || !widget->Enabled()) continue;
            if (!alpha_known) {
                panel_alpha = Panel::AlphaFor(object);
                alpha_known = true;
            }
            DrawWidget(*widget, object, entry.key.camera, panel_alpha);
        }
    }
}

void RenderSystem::DrawWidget(Widget& widget, const SceneObject& object, int camera, float panel_alpha) {
    widget.Layout(renderer_);
    Color color = widget.color;
    color.a *= panel_alpha;
    if (color.a <= 0) return;
    const Mat4 world = object.WorldMatrix();
    const Vec2 local = widget.LocalCenter();
    const Vec3 center = world.TransformPoint({local.x, local.y, 0});
    const CameraView& view = views_[camera];
    const float k = view.UnitsPerPixel();
    const Vec3 scale = world.LossyScale() * (1 / k);
    const Vec2 size = widget.Size();
    WidgetDraw draw{renderer_, {}, color, std::abs(scale.y)};
    draw.quad.center = view.WorldToScreen(center);
    draw.quad.size = {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
    if (OffScreen(draw.quad)) return;
    // Turned about its own centre, which the world matrix has already put in place.
    draw.quad.rotation = (AngleZ(world) - AngleZ(view.frame)) * 180 / std::numbers::pi_v<float>;
    widget.Draw(draw);
}

}  // namespace hoshi::platform
