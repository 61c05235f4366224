#include "ads/BannerAnchor.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Registration.h"
#include "net/DeviceInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "support/InputScene.h"
#include "support/ScopedPrefs.h"

namespace hoshi::test {
namespace {

using platform::SceneObject;

// The stage frame's cameras (the main one showing the world at 646.5 / 568 and 65.7 lower) and
// three anchored objects: a world element held below the top edge and placed again every frame,
// a UI element standing on the bottom banner (placed once), and a UI element without its UI
// camera, which the anchor leaves alone.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "pos": [0, -65.7, -10], "components": [{"type": "Camera", "ortho_size": 646.5}]},
  {"name": "UI Camera", "layer": "UI", "components": [{"type": "Camera", "is_ui": true}]},
  {"name": "Lamp", "pos": [40, 0, 5], "components": [
    {"type": "BannerAnchor", "point": "TopCenter", "timing": false, "main_camera": "@Main Camera#Camera"}]},
  {"name": "Bar", "layer": "UI", "pos": [12, 0, 0], "components": [
    {"type": "BannerAnchor", "anchor_type": "UI", "point": "BottomCenter",
     "main_camera": "@Main Camera#Camera", "ui_camera": "@UI Camera#Camera"}]},
  {"name": "Orphan", "layer": "UI", "pos": [0, 7, 0], "components": [
    {"type": "BannerAnchor", "anchor_type": "UI", "main_camera": "@Main Camera#Camera"}]}
]})";

class BannerAnchorTest : public ::testing::Test {
protected:
    ScopedPrefs prefs;
    InputScene s;

    BannerAnchorTest() { RegisterAllTypes(); }
    ~BannerAnchorTest() override { DeviceInfo::Reset(); }

    void Load(int tool_pos) {
        platform::PrefStore::Default().SetInt("ToolPos", tool_pos);
        s.content.Write("scenes/Anchors.json", kScene);
        ASSERT_TRUE(s.engine.Scenes().LoadNow("Anchors"));
    }
    SceneObject* Find(const char* name) { return s.engine.Scenes().Find(name); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) s.engine.Step(0.1);
    }
};

// 100 pixels from the edge on this platform's density (WebDpiRatio 2), "ToolPos" further; the
// world element's height is the main camera's world point of that screen row.
TEST_F(BannerAnchorTest, ElementsStandTheirDistanceFromTheirEdge) {
    const struct {
        int tool_pos;
        float lamp_y;  // -65.7 + (568 - distance) × 646.5 / 568
        float bar_y;   // -568 + distance
    } cases[] = {{0, 466.97f, -468}, {20, 444.22f, -448}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool_pos);
        Load(c.tool_pos);
        Frames(1);
        SceneObject* lamp = Find("Lamp");
        SceneObject* bar = Find("Bar");
        EXPECT_NEAR(lamp->WorldPosition().y, c.lamp_y, 0.05);
        EXPECT_FLOAT_EQ(lamp->WorldPosition().x, 40) << "x and z stay the object's own";
        EXPECT_FLOAT_EQ(lamp->WorldPosition().z, 5);
        EXPECT_NEAR(bar->WorldPosition().y, c.bar_y, 0.05);
        EXPECT_FLOAT_EQ(bar->WorldPosition().x, 12);
        EXPECT_FLOAT_EQ(Find("Orphan")->WorldPosition().y, 7) << "a UI element needs its UI camera";
        EXPECT_FLOAT_EQ(lamp->GetComponent<BannerAnchor>()->banner_point.y, 100.0f + c.tool_pos);
    }
}

// Placed again at the end of every frame (timing false), an element keeps its height whatever
// moved it; placed once, it stays where it is moved afterwards.
TEST_F(BannerAnchorTest, ATopCenterAnchorPlacedEveryFrameKeepsItsHeight) {
    Load(0);
    Frames(1);
    SceneObject* lamp = Find("Lamp");
    SceneObject* bar = Find("Bar");
    const float held = lamp->WorldPosition().y;
    for (int frame = 0; frame < 3; ++frame) {
        lamp->SetWorldPosition({40, 0, 5});
        bar->SetWorldPosition({12, 0, 0});
        Frames(1);
        EXPECT_FLOAT_EQ(lamp->WorldPosition().y, held);
        EXPECT_FLOAT_EQ(bar->WorldPosition().y, 0);
    }
}

}  // namespace
}  // namespace hoshi::test
