#include <gtest/gtest.h>

#include "engine/FrameFixture.h"
#include "engine/panels/UI_Toolbar.h"
#include "platform/device/DeviceInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/space/Camera.h"
#include "platform/ui/Widget.h"

namespace hoshi::test {
namespace {

using namespace platform;

class UI_ToolbarTest : public FrameFixture {
protected:
    void SetUp() override { LoadFrameScene("Stage05"); }
    void TearDown() override { DeviceInfo::Reset(); }
    UI_Toolbar& Tool() { return *Ui().tool; }
};

// Which navigation buttons a screen shows, by screen and stage.
TEST_F(UI_ToolbarTest, ChangeBtnMoveShowsTheScreensButtons) {
    struct Case {
        int screen, stage;
        bool left, right, center;
    };
    const Case cases[] = {{0, 1, false, false, false}, {0, 2, false, false, true}, {1, 6, false, false, true},
                          {1, 7, true, false, true},   {2, 3, true, false, true},  {3, 3, false, false, true},
                          {5, 3, false, true, false},  {8, 3, false, false, true}, {9, 3, false, false, false},
                          {4, 0, false, false, false}, {4, -1, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("screen " + std::to_string(c.screen) + ", stage " + std::to_string(c.stage));
        Tool().ChangeBtnMove(c.screen, c.stage);
        EXPECT_EQ(Tool().move.btn_left->ActiveSelf(), c.left);
        EXPECT_EQ(Tool().move.btn_right->ActiveSelf(), c.right);
        EXPECT_EQ(Tool().move.btn_center->ActiveSelf(), c.center);
    }
}

TEST_F(UI_ToolbarTest, ChangeBtnModeAndActionSwitchTheGroups) {
    Tool().ChangeBtnMode("action");
    EXPECT_TRUE(Tool().action.obj->ActiveSelf());
    EXPECT_FALSE(Tool().move.obj->ActiveSelf());
    Tool().ChangeBtnMode("other");
    EXPECT_TRUE(Tool().action.obj->ActiveSelf());
    for (const char* name : {"tap", "back", "close", "all"}) {
        SCOPED_TRACE(name);
        Tool().ChangeBtnAction(name);
        EXPECT_EQ(Tool().action.btn_tap->ActiveSelf(), std::string(name) == "tap");
        EXPECT_EQ(Tool().action.btn_back->ActiveSelf(), std::string(name) == "back");
        EXPECT_EQ(Tool().action.btn_close->ActiveSelf(), std::string(name) == "close");
    }
    Tool().ChangeBtnMode("move");
    EXPECT_TRUE(Tool().move.obj->ActiveSelf());
    EXPECT_FALSE(Tool().action.obj->ActiveSelf());
}

// The top bar hangs below the safe-area offset (the bottom inset of the safe area); without
// the safe area it sits at 0, 92 high.
TEST_F(UI_ToolbarTest, ToolbarLaysTheBarsOut) {
    auto* top = Tool().top.obj->GetComponent<Widget>();
    auto* bottom = Tool().bottom.obj->GetComponent<Widget>();
    EXPECT_EQ(top->top_anchor.target, AnchorTarget::Screen);
    EXPECT_EQ(top->top_anchor.offset, 0);
    EXPECT_EQ(top->Size().y, 92);
    EXPECT_EQ(bottom->bottom_anchor.offset, 140);
    EXPECT_EQ(bottom->Size().y, 80);
    EXPECT_TRUE(log.Contains("_SafeArea:0"));

    DeviceInfo::SetSafeAreaInsets({44, 34, 0, 0});
    Tool().Init();
    EXPECT_EQ(top->top_anchor.offset, -34);
    EXPECT_TRUE(log.Contains("_SafeArea:34"));
    LoadFrameScene("Stage06", R"("UI Root/Toolbar#UI_Toolbar": {"use_safeArea": false})");
    EXPECT_EQ(Tool().top.obj->GetComponent<Widget>()->top_anchor.offset, 0);
    EXPECT_EQ(Tool().top.obj->GetComponent<Widget>()->Size().y, 92);
}

// The bottom banner takes the lowest 100 pixels: the item bar and the bottom bar above it stand
// on the banner from the first frame, and stay there frame after frame; a stored "ToolPos"
// lifts both further. The stage's picture between the bars is the one the camera was made to
// show (world y -348 to 476), so nothing the bars used to leave free is covered now.
TEST_F(UI_ToolbarTest, TheBarsStandOnTheBottomBanner) {
    struct Case {
        int tool_pos;
        float lift;
    };
    for (const Case c : {Case{0, 0}, Case{20, 20}}) {
        SCOPED_TRACE(c.tool_pos);
        PrefStore::Default().SetInt("ToolPos", c.tool_pos);
        LoadFrameScene(c.tool_pos ? "Stage06" : "Stage07");
        Frames(2);
        auto bottom_edge = [](SceneObject* o) {
            auto* w = o->GetComponent<Widget>();
            return o->WorldPosition().y + w->LocalCenter().y - w->Size().y / 2;
        };
        SceneObject* item_bar = Path("StageFrame/UI Root/ItemBar");
        ASSERT_NE(item_bar, nullptr);
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_FLOAT_EQ(bottom_edge(item_bar), -468 + c.lift);
            EXPECT_FLOAT_EQ(bottom_edge(Tool().bottom.obj), -328 + c.lift);
            Frames(1);
        }
    }
    const CameraView view = Camera::MainView();
    EXPECT_NEAR(view.WorldToScreen({0, -348, 0}).y, -248, 0.5) << "the stage's lowest row meets the bottom bar";
    EXPECT_NEAR(view.WorldToScreen({0, 476, 0}).y, 476, 0.5) << "and its highest the top bar";
}

}  // namespace
}  // namespace hoshi::test
