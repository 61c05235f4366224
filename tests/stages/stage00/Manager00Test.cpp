#include <gtest/gtest.h>

#include "engine/ControllerFixture.h"
#include "engine/items/ItemManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/frame/UpscreenManager.h"
#include "stages/stage00/Manager00.h"

namespace hoshi::test {
namespace {

class Manager00Test : public ControllerFixture {
protected:
    Manager00& Stage() { return static_cast<Manager00&>(Manager()); }
};

// After the common start-up the template stage shows its move buttons, and its taps work.
TEST_F(Manager00Test, StartShowsTheMoveButtonsOnceTheCommonStartIsOver) {
    LoadTestStage("Stage00");
    ASSERT_EQ(GameEngine::StageNum(), 0);
    engine.RunFor(4.4);
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move"));
    engine.RunFor(0.2);
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move"));
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move/Center")) << "stage 0 has no navigation arrows";
    ASSERT_TRUE(driver.Tap("Screens/Screen_00/UP_Scr00_desk"));
    EXPECT_EQ(Ups().now_up(), "UP_Scr00_desk");
}

// GetDummy gives the duck, with the "get" cue, and opens its view with the select sound.
TEST_F(Manager00Test, GetDummyGivesTheDuckAndOpensItsView) {
    LoadTestStage("Stage00");
    RunStart();
    silent->ClearCalls();
    Stage().GetDummy();
    Frames(2);  // two sounds: one starts a frame
    EXPECT_EQ(Stage().item->box_state[0], "duck");
    EXPECT_EQ(Stage().item->item_state, "") << "given, not taken in hand";
    EXPECT_EQ(Ups().now_up(), "duck");
    EXPECT_EQ(Plays("get"), 1);
    EXPECT_EQ(Plays("select"), 1);
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Action/Back"));
}

}  // namespace
}  // namespace hoshi::test
