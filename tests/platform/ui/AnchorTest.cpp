/*
 * Checks how anchored edges turn into a widget's position and size. The first test calls
 * ApplyAnchors directly on a table of screen anchors; the others run whole frames, so the engine
 * applies the anchors to a child of a moving parent and leaves an unanchored widget as it was.
 */
#include <gtest/gtest.h>

#include "platform/space/CameraRect.h"
#include "platform/ui/Widget.h"
#include "UiFixture.h"

namespace hoshi::platform::test {
namespace {

// The virtual screen spans x -320..320 and y -568..568 (origin at the centre, y up).
struct AnchorCase {
    const char* name;
    AnchorEdge left, right, bottom, top;
    Pivot pivot;
    float safe_area_top;
    // This is where the pivot point lands, not the centre: with Pivot::Top it lies on the top
    // edge.
    Vec3 position;  // expected
    Vec2 size;      // expected
};

constexpr AnchorEdge kNone{};
constexpr AnchorEdge Scr(float offset) { return {AnchorTarget::Screen, offset}; }

class AnchorTest : public UiFixture {};

TEST_F(AnchorTest, EdgesFollowTheScreenAndTheSafeArea) {
    // A single anchored edge moves the widget and keeps its size: left at -320 + 10 = -310 plus
    // half of 100 gives -260. Two opposite edges set the size: -300 to 300 is 600 wide. The safe
    // area lowers the top alone: 568 - 44 - 5 = 519, and with 36 the full height is -568 to 532,
    // so 1100 around -18.
    const AnchorCase cases[] = {
        {"left edge only keeps the width", Scr(10), kNone, kNone, kNone, Pivot::Center, 0, {-260, 0, 0}, {100, 50}},
        {"right edge only", kNone, Scr(-10), kNone, kNone, Pivot::Center, 0, {260, 0, 0}, {100, 50}},
        {"both edges stretch", Scr(20), Scr(-20), kNone, kNone, Pivot::Center, 0, {0, 0, 0}, {600, 50}},
        {"top edge under no safe area", kNone, kNone, kNone, Scr(-5), Pivot::Top, 0, {0, 563, 0}, {100, 50}},
        {"top edge moves down by the safe area", kNone, kNone, kNone, Scr(-5), Pivot::Top, 44, {0, 519, 0},
         {100, 50}},
        {"safe area does not move the bottom", kNone, kNone, Scr(0), kNone, Pivot::Bottom, 44, {0, -568, 0},
         {100, 50}},
        {"full height under the safe area", kNone, kNone, Scr(0), Scr(0), Pivot::Center, 36, {0, -18, 0},
         {100, 1100}},
        {"pivot corner on a stretched widget", Scr(0), Scr(0), Scr(0), Scr(0), Pivot::TopLeft, 0, {-320, 568, 0},
         {640, 1136}},
    };
    for (const AnchorCase& c : cases) {
        // The safe area is shared static state, so each row writes it, 0 included, or the previous
        // row's value would carry over.
        Screen::safe_area_top = c.safe_area_top;
        SceneObject* obj = Make(c.name, nullptr, {100, 50});
        auto* w = obj->AddComponent<Widget>();
        w->pivot = c.pivot;
        w->left_anchor = c.left;
        w->right_anchor = c.right;
        w->bottom_anchor = c.bottom;
        w->top_anchor = c.top;
        CameraRects cameras;
        w->ApplyAnchors(cameras);
        EXPECT_EQ(obj->position, c.position) << c.name;
        EXPECT_EQ(obj->size, c.size) << c.name;
    }
}

TEST_F(AnchorTest, EdgesFollowTheParentWidgetEveryFrame) {
    SceneObject* parent = Make("panel", nullptr, {200, 100});
    parent->AddComponent<Widget>();
    parent->position = {50, 50, 0};
    SceneObject* child = Make("inset", parent, {10, 10});
    auto* w = child->AddComponent<Widget>();
    w->left_anchor = {AnchorTarget::Parent, 10};
    w->right_anchor = {AnchorTarget::Parent, -10};
    w->top_anchor = {AnchorTarget::Parent, -10};
    Frames(1);
    // Parent spans x -50..150, top at 100: the child spans x -40..140 and hangs from y 90.
    EXPECT_EQ(child->size, (Vec2{180, 10}));
    // The top anchor alone keeps the height of 10, so the centre is 5 below the edge at 90. In the
    // parent's space that is 85 - 50 = 35, which stays the same when the parent moves.
    EXPECT_EQ(child->WorldPosition(), (Vec3{50, 85, 0}));
    parent->position = {0, 0, 0};
    Frames(1);
    EXPECT_EQ(child->WorldPosition(), (Vec3{0, 35, 0}));
    EXPECT_EQ(child->position, (Vec3{0, 35, 0}));
}

TEST_F(AnchorTest, UnanchoredWidgetIsLeftAlone) {
    SceneObject* obj = Make("free", nullptr, {30, 30});
    obj->position = {7, 8, 0};
    obj->AddComponent<Widget>();
    Frames(1);
    EXPECT_EQ(obj->position, (Vec3{7, 8, 0}));
    EXPECT_EQ(obj->size, (Vec2{30, 30}));
}

}  // namespace
}  // namespace hoshi::platform::test
