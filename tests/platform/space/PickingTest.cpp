/*
 * Pins down which object a screen tap or a ray lands on. A test builds a scene through InputScene,
 * then asks HitTestTap, which prefers UI areas, then the main camera's 2D areas, then 3D boxes, or
 * it calls HitTest2D and the raycasts directly. The tap rules sit in a table whose rows build
 * their own scene; the later tests cover changes between taps, hit kinds, ray distances and a
 * scene loaded from JSON.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "platform/space/Picking.h"
#include "platform/ui/Pivot.h"
#include "support/InputScene.h"

namespace hoshi::platform {
namespace {

using test::InputScene;

// Turns a miss into text, so a null result compares with the table's "(nothing)" and a failure
// prints names instead of pointers.
std::string NameOf(const SceneObject* o) { return o ? o->Name() : "(nothing)"; }

struct TapCase {
    const char* what;
    std::function<void(InputScene&)> build;
    Vec2 tap;
    const char* expect;  // name of the object the tap lands on, "(nothing)" for none
};

const std::vector<TapCase> kTapCases = {
    {"higher depth wins over tree order",
     [](InputScene& s) {
         // The front area is created first, so tree order alone would pick the back one; depth 5
         // against 1 has to decide.
         s.Area("front", "UI", {0, 0}, {100, 100}, 5);
         s.Area("back", "UI", {0, 0}, {100, 100}, 1);
     },
     {10, 10}, "front"},
    {"equal depth: later in the tree is in front",
     [](InputScene& s) {
         s.Area("first", "UI", {0, 0}, {100, 100});
         s.Area("second", "UI", {0, 0}, {100, 100});
     },
     {0, 0}, "second"},
    {"a blocker in front takes the tap",
     [](InputScene& s) {
         s.Area("button", "UI", {0, 0}, {100, 40}, 2);
         s.Area("blocker", "UI", {0, 0}, {640, 1136}, 10);
     },
     {0, 0}, "blocker"},
    {"a disabled touch area is passed through",
     [](InputScene& s) {
         s.Area("button", "UI", {0, 0}, {100, 40}, 2);
         s.Area("blocker", "UI", {0, 0}, {640, 1136}, 10)->GetComponent<BoxCollider2D>()->SetEnabled(false);
     },
     {0, 0}, "button"},
    {"an inactive object is passed through",
     [](InputScene& s) {
         s.Area("button", "UI", {0, 0}, {100, 40}, 2);
         s.Area("blocker", "UI", {0, 0}, {640, 1136}, 10)->SetActive(false);
     },
     {0, 0}, "button"},
    {"a child of an inactive parent is passed through",
     [](InputScene& s) {
         s.Area("button", "UI", {0, 0}, {100, 40}, 2);
         SceneObject* panel = s.engine.Scenes().CreateObject("panel");
         s.Area("blocker", "UI", {0, 0}, {640, 1136}, 10, panel);
         // The blocker's own active flag is left on, so the hit test has to take the parent's
         // state into account.
         panel->SetActive(false);
     },
     {0, 0}, "button"},
    {"outside every area nothing is hit",
     [](InputScene& s) { s.Area("button", "UI", {0, 0}, {100, 40}); },
     {0, 21}, "(nothing)"},
    {"the edge of an area counts",
     [](InputScene& s) { s.Area("button", "UI", {0, 0}, {100, 40}); },
     {50, 20}, "button"},
    {"UI before world 2D, even at lower depth",
     [](InputScene& s) {
         s.Area("world", "Default", {0, 0}, {200, 200}, 50);
         s.Area("ui", "UI", {0, 0}, {200, 200}, 0);
     },
     {0, 0}, "ui"},
    {"world 2D before 3D",
     [](InputScene& s) {
         s.Box("box", {0, 0, 0}, {200, 200, 200});
         s.Area("world", "Default", {0, 0}, {200, 200});
     },
     {0, 0}, "world"},
    {"3D when no 2D area is hit",
     [](InputScene& s) {
         s.Area("ui", "UI", {0, 300}, {100, 100});
         s.Box("box", {0, 0, 0}, {200, 200, 200});
     },
     {0, 0}, "box"},
    {"a parked 2D object is not hit by a point off the screen",
     [](InputScene& s) { s.Area("parked", "Default", {5000, 0}, {100, 100}); },
     {5000, 0}, "(nothing)"},
    {"the main camera's position moves the world under the screen",
     [](InputScene& s) {
         s.MainCamera({2000, 0, -100});
         s.Area("home", "Default", {0, 0}, {100, 100});
         s.Area("away", "Default", {2000, 0}, {100, 100});
     },
     {0, 0}, "away"},
    {"a box behind the main camera is not hit",
     [](InputScene& s) {
         s.MainCamera({0, 0, -100});
         // The box is centred on the camera's x and y, so its place behind z -100 is what keeps it
         // from being hit.
         s.Box("behind", {0, 0, -500}, {100, 100, 100});
     },
     {0, 0}, "(nothing)"},
    {"a zero-size area follows the widget's pivot",
     [](InputScene& s) {
         SceneObject* o = s.Area("label", "UI", {0, 0}, {100, 40});
         // The area now spans x 0 to 100 and y -40 to 0. Around a centre pivot it would end at x
         // 50 and y -20, and the tap at (90, -30) would miss.
         o->GetComponent<Widget>()->pivot = Pivot::TopLeft;  // the rectangle hangs right and down
     },
     {90, -30}, "label"},
    {"an explicit size and offset replace the object's rectangle",
     [](InputScene& s) {
         SceneObject* o = s.Area("icon", "UI", {0, 0}, {10, 10});
         // The area becomes x 80 to 120 and y -20 to 20, which holds (115, 15); the object's own
         // rectangle ends at 5.
         o->GetComponent<BoxCollider2D>()->size = {40, 40};
         o->GetComponent<BoxCollider2D>()->offset = {100, 0};
     },
     {115, 15}, "icon"},
    {"rotation and scale of the parent apply to a 2D area",
     [](InputScene& s) {
         SceneObject* pivot = s.engine.Scenes().CreateObject("turner");
         pivot->rotation = {0, 0, 90};
         pivot->scale = {2, 2, 1};
         // The centre (50, 0) is doubled to (100, 0) and turned to (0, 100), and the length grows
         // to 200, so the bar covers y 0 to 200. Without the parent's scale it would end at y 100.
         s.Area("bar", "UI", {50, 0}, {100, 10}, 0, pivot);  // lies along +y after the turn
     },
     {0, 190}, "bar"},
};

TEST(HitTestTest, TapLandsOnTheFrontmostEnabledArea) {
    for (const TapCase& c : kTapCases) {
        SCOPED_TRACE(c.what);
        InputScene s;
        c.build(s);
        EXPECT_EQ(NameOf(HitTestTap(c.tap).object), c.expect);
    }
}

// The draw order's walk over the trees is kept between hit tests while no tree changes: each
// change between two taps at the same point must still decide where the second one lands.
TEST(HitTestTest, ChangesBetweenTapsDecideTheNextTap) {
    InputScene s;
    SceneObject* back = s.Area("back", "UI", {0, 0}, {100, 100}, 1);
    s.Area("front", "UI", {0, 0}, {100, 100}, 5);
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* expect;
    };
    // The rows run in order on one scene and build on each other: depth 9 from the second row
    // still holds when the back area returns to the UI layer, so it beats 5 again.
    const Case cases[] = {
        {"as built", [] {}, "front"},
        {"the back one's depth raised", [&] { back->GetComponent<Widget>()->depth = 9; }, "back"},
        {"the back one moved to the main camera's layer", [&] { back->SetLayer("Default"); }, "front"},
        {"the back one back on the UI layer", [&] { back->SetLayer("UI"); }, "back"},
        {"the back one switched off", [&] { back->SetActive(false); }, "front"},
        {"a new area on top", [&] { s.Area("new", "UI", {0, 0}, {100, 100}, 20); }, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(NameOf(HitTestTap({0, 0}).object), c.expect);
    }
}

TEST(HitTestTest, TheKindSaysWhichTestHit) {
    InputScene s;
    // The targets stand apart so that a tap reaches one at a time: UI at y 250 to 350, world at
    // -350 to -250, the box at -50 to 50, with x 200 clear of them.
    s.Area("ui", "UI", {0, 300}, {100, 100});
    s.Area("world", "Default", {0, -300}, {100, 100});
    s.Box("box", {0, 0, 0}, {100, 100, 100});
    EXPECT_EQ(HitTestTap({0, 300}).kind, TapHit::Kind::UI);
    EXPECT_EQ(HitTestTap({0, -300}).kind, TapHit::Kind::World2D);
    EXPECT_EQ(HitTestTap({0, 0}).kind, TapHit::Kind::World3D);
    EXPECT_EQ(HitTestTap({200, 0}).kind, TapHit::Kind::None);
}

TEST(HitTestTest, EachCameraHitsOnlyItsOwnLayer) {
    InputScene s;
    s.Area("ui", "UI", {0, 0}, {100, 100});
    EXPECT_EQ(NameOf(HitTest2D(Camera::UIView(), {0, 0})), "ui");
    EXPECT_EQ(NameOf(HitTest2D(Camera::MainView(), {0, 0})), "(nothing)");
}

TEST(HitTestTest, RaycastReturnsTheNearestBoxFirst) {
    InputScene s;
    // The far box is created first, so the expected order cannot come from the order of creation.
    s.Box("far", {0, 0, 300}, {100, 100, 10});
    s.Box("near", {0, 0, 100}, {100, 100, 10});
    s.Box("aside", {400, 0, 50}, {100, 100, 10});
    const Ray ray{{0, 0, -50}, {0, 0, 1}};
    std::vector<RaycastHit> hits = RaycastAll(ray);
    // A wrong count stops the test before hits[0] and hits[1] are read. The box aside starts at x
    // 350, while the ray runs along x 0.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), "near");
    // The near box is 10 deep around z 100, so the ray enters at 95, which is 145 from its start
    // at -50.
    EXPECT_FLOAT_EQ(hits[0].distance, 145);
    EXPECT_FLOAT_EQ(hits[0].point.z, 95);
    EXPECT_EQ(hits[1].object->Name(), "far");
    EXPECT_EQ(Raycast(ray)->object->Name(), "near");
}

TEST(HitTestTest, RaycastFollowsRotationAndScaleOfTheBox) {
    InputScene s;
    // A thin slab 200 wide in x, turned 90° about y so that it spans z instead, then
    // stretched 3× along its own x: it now reaches z = ±300 around its centre at z = 1000.
    SceneObject* slab = s.Box("slab", {0, 0, 1000}, {200, 50, 2});
    slab->rotation = {0, 90, 0};
    slab->scale = {3, 1, 1};
    const Ray along_z{{0, 0, 0}, {0, 0, 1}};
    auto hit = Raycast(along_z);
    ASSERT_TRUE(hit);
    // The near end lies at 1000 - 300 = 700. The tolerance leaves room for rounding in the 90°
    // turn.
    EXPECT_NEAR(hit->distance, 700, 1e-2);
    // A sideways ray meets the slab's thin side: its 2 units of depth now lie along x.
    const Ray along_x{{-500, 0, 1200}, {1, 0, 0}};
    hit = Raycast(along_x);
    ASSERT_TRUE(hit);
    // The thin side reaches 1 unit either way from x 0, so the ray from -500 travels 499. Its z of
    // 1200 is short of the slab's end at 1300; the next ray, at 1400, is past it.
    EXPECT_NEAR(hit->distance, 499, 1e-2);
    const Ray beyond{{-500, 0, 1400}, {1, 0, 0}};
    EXPECT_FALSE(Raycast(beyond));
}

TEST(HitTestTest, RaycastSkipsDisabledInactiveAndUIBoxes) {
    InputScene s;
    // The three boxes to be skipped stand nearer on the ray than "hit", so if one were counted its
    // name would come back instead.
    s.Box("disabled", {0, 0, 10}, {100, 100, 1})->GetComponent<BoxCollider>()->SetEnabled(false);
    s.Box("inactive", {0, 0, 20}, {100, 100, 1})->SetActive(false);
    s.Box("ui", {0, 0, 30}, {100, 100, 1})->SetLayer("UI");
    s.Box("hit", {0, 0, 40}, {100, 100, 1});
    EXPECT_EQ(Raycast({{0, 0, 0}, {0, 0, 1}})->object->Name(), "hit");
}

TEST(HitTestTest, ScenesFromFilesUseTheRegisteredNames) {
    // The scene names its components as text, so the types have to be registered before LoadNow
    // reads them.
    RegisterAllTypes();
    InputScene s;
    s.content.Write("scenes/Tap.json", R"({"objects": [
        {"name": "Main Camera", "pos": [0, 0, -10], "components": [{"type": "Camera", "ortho_size": 1136}]},
        {"name": "UI Camera", "layer": "UI", "components": [{"type": "Camera", "is_ui": true}]},
        {"name": "sign", "pos": [400, 0], "components": [{"type": "BoxCollider2D", "size": [100, 100], "offset": [0, 0]}]},
        {"name": "crate", "pos": [0, 400, 50], "components": [{"type": "BoxCollider", "size": [100, 100, 100], "center": [0, 0, 0]}]}
    ]})");
    ASSERT_TRUE(s.engine.Scenes().LoadNow("Tap"));
    ASSERT_TRUE(Camera::UI());
    EXPECT_FLOAT_EQ(Camera::Main()->ortho_size, 1136);
    // The main camera is zoomed out twice: a screen point covers two world units.
    EXPECT_EQ(NameOf(HitTestTap({200, 0}).object), "sign");
    // ortho_size is half the visible height, so 2272 world units fill a screen of 1136. A tap at y
    // 200 therefore means world y 400, the middle of the crate.
    EXPECT_EQ(NameOf(HitTestTap({0, 200}).object), "crate");
}

}  // namespace
}  // namespace hoshi::platform
