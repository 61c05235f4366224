#include "platform/ui/Widget.h"

#include "platform/scene/SceneObject.h"
#include "platform/space/CameraRect.h"
#include "platform/space/DrawOrder.h"
#include "platform/ui/EnabledList.h"
#include "platform/ui/Screen.h"

namespace hoshi::platform {
namespace {

struct Edges {
    float left, bottom, right, top;
};

// The world rectangle a widget covers, ignoring rotation and scale (anchored layouts are
// upright and unscaled).
Edges WorldRect(const Widget& w, Vec3 world) {
    const Vec2 c = Vec2{world.x, world.y} + w.LocalCenter();
    const Vec2 half = w.Size() * 0.5f;
    return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
}

// The rectangle an edge's target stands for. A parent without a widget anchors to the screen.
Edges TargetRect(const Widget& w, AnchorTarget target, CameraRects& cameras) {
    if (target == AnchorTarget::Parent) {
        if (SceneObject* parent = w.Object()->Parent())
            if (const Widget* pw = parent->GetComponent<Widget>()) return WorldRect(*pw, parent->WorldPosition());
    }
    const CameraRect& view = cameras.Of(CameraIndexOf(*w.Object()));
    return {view.left, view.bottom, view.right, view.top - Screen::safe_area_top};
}

// One axis: the new [lo, hi] of the widget from its current span and whatever edges are set.
void Solve(const AnchorEdge& lo_edge, float lo_target, const AnchorEdge& hi_edge, float hi_target, float& lo,
           float& hi) {
    const float extent = hi - lo;
    if (lo_edge.Set() && hi_edge.Set()) {
        lo = lo_target + lo_edge.offset;
        hi = hi_target + hi_edge.offset;
    } else if (lo_edge.Set()) {
        lo = lo_target + lo_edge.offset;
        hi = lo + extent;
    } else if (hi_edge.Set()) {
        hi = hi_target + hi_edge.offset;
        lo = hi - extent;
    }
}

}  // namespace

void Widget::Describe(TypeBuilder<Widget>& t) {
    t.field("depth", &Widget::depth);
    t.field("color", &Widget::color);
    t.field("pivot", &Widget::pivot);
    t.field("left_anchor", &Widget::left_anchor);
    t.field("right_anchor", &Widget::right_anchor);
    t.field("bottom_anchor", &Widget::bottom_anchor);
    t.field("top_anchor", &Widget::top_anchor);
}

Vec2 Widget::Size() const { return Object()->size; }

void Widget::SetSize(Vec2 size) { Object()->size = size; }

void Widget::ApplyAnchors(CameraRects& cameras) {
    if (!Anchored()) return;
    const Vec3 world = Object()->WorldPosition();
    Edges r = WorldRect(*this, world);
    // Only set edges look at their targets (finding the screen means finding a camera).
    auto target = [&](const AnchorEdge& e, float Edges::*side) {
        return e.Set() ? TargetRect(*this, e.target, cameras).*side : 0.0f;
    };
    Solve(left_anchor, target(left_anchor, &Edges::left), right_anchor, target(right_anchor, &Edges::right), r.left,
          r.right);
    Solve(bottom_anchor, target(bottom_anchor, &Edges::bottom), top_anchor, target(top_anchor, &Edges::top),
          r.bottom, r.top);
    SetSize({r.right - r.left, r.top - r.bottom});
    const Vec2 center{(r.left + r.right) * 0.5f, (r.bottom + r.top) * 0.5f};
    const Vec2 at = center - LocalCenter();
    // Most frames nothing moved: placing the widget where it stands would only cost the
    // inverse of its parent's world matrix.
    if (at.x != world.x || at.y != world.y) Object()->SetWorldPosition({at.x, at.y, world.z});
}

void Widget::OnEnable() { EnabledList<Widget>::Add(this); }

void Widget::OnDisable() { EnabledList<Widget>::Remove(this); }

}  // namespace hoshi::platform
