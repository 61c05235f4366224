#pragma once
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/space/DrawnArea.h"
#include "platform/ui/AnchorEdge.h"
#include "platform/ui/Pivot.h"

namespace hoshi::platform {

class CameraRects;

// What a widget needs to draw itself: the renderer, and the quad and colour its object
// resolves to this frame (world transform, camera view, panel alpha already applied).
struct WidgetDraw {
    Renderer& renderer;
    Quad quad;
    Color color;
    float scale = 1;  // the object's world scale on y, for text sizes
};

// Base of everything drawn by the UI toolkit and the sprite kinds: a rectangle of the
// object's size around a pivot, a depth (higher draws in front, within its camera) and a
// colour with alpha. Render order — and so which touch area is in front — is camera (main,
// then UI), then depth, then tree order.
//
// Anchors hold each edge at an offset from the screen or the parent's widget; they are
// applied once a frame, after tweens. A widget with both edges of an axis anchored takes its
// size on that axis from them.
class Widget : public Component, public DrawnArea {
public:
    int depth = 0;
    Color color{1, 1, 1, 1};
    Pivot pivot = Pivot::Center;
    AnchorEdge left_anchor, right_anchor, bottom_anchor, top_anchor;

    static void Describe(TypeBuilder<Widget>& t);

    // Size: the object's authored size.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    // Centre of the rectangle in the object's local space.
    Vec2 LocalCenter() const { return PivotToCenter(pivot, Size()); }
    int DrawDepth() const override { return depth; }
    Vec2 DrawnCenter() const override { return LocalCenter(); }

    bool Anchored() const {
        return left_anchor.Set() || right_anchor.Set() || bottom_anchor.Set() || top_anchor.Set();
    }
    // Moves and sizes the object so that its anchored edges sit where their targets say;
    // screen edges are those of the widget's camera in `cameras`.
    void ApplyAnchors(CameraRects& cameras);

    // Before the quad is worked out: a widget whose size follows its content sets it here.
    virtual void Layout(Renderer& /*renderer*/) {}
    // Draws the widget; the base draws nothing.
    virtual void Draw(WidgetDraw& /*draw*/) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hoshi::platform
