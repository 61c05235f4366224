#include <gtest/gtest.h>

#include "engine/FrameFixture.h"
#include "engine/panels/BtnManager.h"

namespace hoshi::test {
namespace {

using namespace platform;

class BtnManagerTest : public FrameFixture {
protected:
    void SetUp() override { LoadFrameScene("Stage05"); }
    BtnManager& Btn() { return *Game().btn; }
};

// Two presses in one moment: one acts, and they sound once (the sound manager takes a name once
// a frame); after the 0.01 s window presses act again.
TEST_F(BtnManagerTest, LimitersDropTheSecondPressOfAMoment) {
    Game().UpscreenShow("A", "upscreen", false);
    Game().UpscreenShow("B", "upscreen", false);
    Btn().BtnBack();
    Btn().BtnBack();
    Frames(1);
    EXPECT_EQ(Plays("select"), 1);
    EXPECT_EQ(log.Count("UpscreenBack  GameEngine == "), 1);
    EXPECT_TRUE(log.Contains("bottom_limiter BtnBack == True"));
    Frames(1);
    Btn().BtnClose();
    EXPECT_EQ(log.Count("UpscreenBack  GameEngine == "), 2);
    EXPECT_FALSE(Ups().isUp);

    Frames(1);
    const int selects = Plays("select");
    Btn().BtnMenuShow();
    Btn().BtnMenuShow();
    Frames(1);
    EXPECT_EQ(Plays("select"), selects + 1);
    Btn().BtnMenuClose();
    Btn().BtnMenuClose();
    Frames(1);
    EXPECT_EQ(Plays("select"), selects + 2);
    EXPECT_FALSE(Game().ismenu);
}

// The scene-changing buttons set the system limiter for good: long after the press, a system
// button that works while it is unlocked (the back log opens) still does nothing.
TEST_F(BtnManagerTest, SceneButtonsLockTheSystemLimiter) {
    Btn().BtnBackLogShow();
    ASSERT_TRUE(Shown("StageFrame/UI Root/BackLog/Panel")) << "the back log opens while unlocked";
    Frames(1);
    Btn().BtnBackLogClose();
    ASSERT_FALSE(Shown("StageFrame/UI Root/BackLog/Panel"));
    Frames(1);

    WriteEmptyScene("Select");
    Btn().BtnSelect();
    engine.RunFor(0.5);
    Btn().BtnBackLogShow();
    EXPECT_FALSE(Shown("StageFrame/UI Root/BackLog/Panel"));
}

// SystemLimiter locks the system buttons with no time limit of its own.
TEST_F(BtnManagerTest, SystemLimiterLocksTheSystemButtons) {
    Btn().SystemLimiter();
    engine.RunFor(1);
    Btn().BtnBackLogShow();
    EXPECT_FALSE(Shown("StageFrame/UI Root/BackLog/Panel"));
}

}  // namespace
}  // namespace hoshi::test
