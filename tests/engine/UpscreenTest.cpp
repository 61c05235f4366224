/*
 * Drives the zoom views through GameEngine's Upscreen calls and through the manager itself, then
 * checks the view stack, where the views stand, and the frame, blockers, toolbar bars and banner
 * that follow from it. Opening moves a view onto the holder's place and going back returns it, so
 * position tells which view is open. SetUp loads Stage05 for each test, and a test about another
 * scene loads it over that one. The last test covers ScreenManager, which also swaps places but
 * keeps only a current and a previous index.
 */
#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "engine/frame/ScreenManager.h"
#include "engine/panels/UI_Toolbar.h"

namespace hoshi::test {
namespace {

using namespace platform;
using Stack = std::vector<std::string>;

class UpscreenTest : public FrameFixture {
protected:
    void SetUp() override { LoadFrameScene("Stage05"); }

    Vec3 WorldOf(const std::string& view) { return Ups().View(view)->WorldPosition(); }
    // Compares x and y exactly and leaves z out, because a view keeps its own depth while it is
    // open.
    bool Open(const std::string& view) {
        const Vec3 at = WorldOf(view), holder = Ups().Object()->position;
        return at.x == holder.x && at.y == holder.y;
    }
    bool FrameShown() { return Shown("StageFrame/UpFrame"); }
    UI_Toolbar& Tool() { return *Ui().tool; }
};

TEST_F(UpscreenTest, ViewsStackAndGoBackOneLevelAtATime) {
    // Taken before anything opens, so the full position, depth included, can be compared once C
    // has gone back.
    const Vec3 parked_c = WorldOf("C");
    Game().UpscreenShow("A", "upscreen", true);
    Game().UpscreenShow("B", "upscreen", false);
    Game().UpscreenShow("C", "upscreen", false);
    // The end of the list is the top: now_up is the last entry and prev_up the one below it.
    EXPECT_EQ(Ups().up_data(), (Stack{"A", "B", "C"}));
    EXPECT_EQ(Ups().now_up(), "C");
    EXPECT_EQ(Ups().prev_up(), "B");
    EXPECT_TRUE(Open("C"));
    // Only the top view stands at the holder; A and B stay on the stack while they are covered.
    EXPECT_FALSE(Open("A") || Open("B")) << "covered views go back to their places";
    EXPECT_EQ(WorldOf("C").z, parked_c.z) << "a view keeps its own depth";

    Game().UpscreenBack();
    EXPECT_EQ(Ups().up_data(), (Stack{"A", "B"}));
    EXPECT_EQ(Ups().now_up(), "B");
    EXPECT_EQ(Ups().prev_up(), "A");
    EXPECT_EQ(WorldOf("C"), parked_c);
    EXPECT_TRUE(Open("B"));

    Game().UpscreenBack();
    EXPECT_EQ(Ups().up_data(), (Stack{"A"}));
    // With one view left there is nothing below it, so prev_up is empty while isUp stays true.
    EXPECT_EQ(Ups().prev_up(), "");
    EXPECT_TRUE(Ups().isUp);

    // This step empties the stack, so it must also undo what opening did: the frame and the screen
    // blocker go, and the move buttons replace the action buttons.
    Game().UpscreenBack();
    EXPECT_TRUE(Ups().up_data().empty());
    EXPECT_FALSE(Ups().isUp);
    EXPECT_FALSE(Open("A"));
    EXPECT_FALSE(FrameShown());
    EXPECT_FALSE(Shown("StageFrame/ScreenBlocker"));
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move"));
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/Action"));
    // One line for each of the three steps back, the closing one included.
    EXPECT_EQ(log.Count("UpscreenBack  GameEngine == "), 3);
}

TEST_F(UpscreenTest, OpeningAViewSetsTheToolbarBlockerAndLimiter) {
    Game().UpscreenShow("A", "upscreen", true);
    // One frame is about 0.017 s, so the limiter is still up; the four further frames below bring
    // it to about 0.083 s, past its 0.05 s.
    Frames(1);
    EXPECT_EQ(Plays("select"), 1);
    EXPECT_TRUE(Shown("StageFrame/ScreenBlocker"));
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Action"));
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move"));
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Action/Back"));
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/Action/Tap"));
    EXPECT_TRUE(Shown("StageFrame/UpScreen/Limiter"));
    EXPECT_TRUE(FrameShown());
    EXPECT_EQ(Banner("BannerShow"), 1);
    Frames(4);
    EXPECT_FALSE(Shown("StageFrame/UpScreen/Limiter")) << "the limiter goes after 0.05 s";
}

TEST_F(UpscreenTest, ChangeReplacesTheTopAndOpensWhenNothingIsOpen) {
    Game().UpscreenChange("A");
    EXPECT_EQ(Ups().up_data(), (Stack{"A"}));
    Frames(1);
    EXPECT_EQ(Plays("select"), 1) << "with nothing open, Change opens as a tap would";
    Game().UpscreenShow("B", "upscreen", false);
    // Replaces B instead of stacking on it: the depth stays two, and A is still the view to go
    // back to.
    Game().UpscreenChange("D");
    EXPECT_EQ(Ups().up_data(), (Stack{"A", "D"}));
    EXPECT_EQ(Ups().now_up(), "D");
    EXPECT_EQ(Ups().prev_up(), "A");
    EXPECT_TRUE(Open("D"));
    EXPECT_FALSE(Open("B"));

    // Empties the stack first, so that the manager's own Change is tried with nothing open,
    // without going through GameEngine.
    Ups().Close();
    Ups().Change("B");
    EXPECT_EQ(Ups().up_data(), (Stack{"B"})) << "Change on an empty stack is Show";
    EXPECT_TRUE(Ups().isUp);
    EXPECT_TRUE(Open("B"));
}

TEST_F(UpscreenTest, TheBlankDialogueViewHasNoFrame) {
    Game().UpscreenShow("A", "upscreen", false);
    // Up_Text hides the frame only while it is on top; going back to A must bring the frame up
    // again.
    Game().UpscreenShow("Up_Text", "upscreen", false);
    EXPECT_FALSE(FrameShown());
    Game().UpscreenBack();
    EXPECT_TRUE(FrameShown());
    EXPECT_EQ(Ups().now_up(), "A");
}

TEST_F(UpscreenTest, BackOnTheLastViewCloses) {
    Ups().Show("A");
    Ups().Back();
    EXPECT_TRUE(Ups().up_data().empty());
    EXPECT_FALSE(Ups().isUp);
    EXPECT_FALSE(Open("A"));
    // A further Back on the empty stack must leave the state closed.
    Ups().Back();
    EXPECT_FALSE(Ups().isUp);
}

TEST_F(UpscreenTest, UnknownViewsAreStackedWithoutMovingAnything) {
    // No view has this name, yet it goes on the stack and counts as open, so closing has to cope
    // with an entry that has no object.
    Game().UpscreenShow("Nowhere", "upscreen", false);
    EXPECT_EQ(Ups().now_up(), "Nowhere");
    EXPECT_TRUE(Ups().isUp);
    Game().UpscreenClose(false);
    EXPECT_FALSE(Ups().isUp);
}

// With a dialogue shown, close-one closes only the dialogue; close-all closes both and
// brings the move buttons back.
TEST_F(UpscreenTest, CloseWithADialogueShown) {
    SceneObject* text_frame = Tool().bottom.text_frame;
    Game().UpscreenShow("A", "upscreen", false);
    // Switching the text frame on is enough to count as a dialogue shown; no event has to run.
    text_frame->SetActive(true);
    // The dialogue takes this step back, so A stays on the stack.
    Game().UpscreenBack();
    EXPECT_FALSE(text_frame->ActiveSelf());
    EXPECT_TRUE(Ups().isUp) << "the view stays open";

    text_frame->SetActive(true);
    Game().UpscreenClose(true);
    EXPECT_FALSE(text_frame->ActiveSelf());
    EXPECT_FALSE(Ups().isUp);
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move"));
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/Action"));
}

TEST_F(UpscreenTest, StoryScenesNeverShowTheBanner) {
    // Replaces the Stage05 that SetUp loaded, since the scene decides whether a banner may show.
    LoadFrameScene("Openning");
    Game().UpscreenShow("A", "upscreen", false);
    Game().UpscreenClose(true);
    EXPECT_EQ(Banner("BannerShow"), 0);
    // Back in a stage where opening a view normally shows the banner, so the zero below is due to
    // ads_limiter. The flag has to be set before the view opens.
    LoadFrameScene("Stage05");
    Game().ads_limiter = true;
    Game().UpscreenShow("A", "upscreen", false);
    EXPECT_EQ(Banner("BannerShow"), 0) << "the scene's ads_limiter keeps the banner away too";
}

// Screens: one shown, centred; the one before takes the current one's place. A screen the
// stage does not have keeps the indices.
TEST_F(UpscreenTest, ScreenMoveSwapsTheShownScreen) {
    ScreenManager& screens = *Game().screen;
    SceneObject* s0 = screens.screen_set[0];
    SceneObject* s3 = screens.screen_set[3];
    // Both places are noted before the first move, because the swap changes the positions of both
    // objects.
    const Vec3 centre = s0->position;
    const Vec3 place_of_3 = s3->position;
    EXPECT_FALSE(s0->ActiveSelf()) << "no screen shows before the first move";
    screens.ScreenMove("Screen_00");
    EXPECT_TRUE(s0->ActiveSelf());
    screens.ScreenMove("Screen_03");
    EXPECT_EQ(screens.now_screen, 3);
    EXPECT_EQ(screens.prev_screen, 0);
    EXPECT_EQ(s3->position, centre);
    EXPECT_EQ(s0->position, place_of_3);
    EXPECT_FALSE(s0->ActiveSelf());
    // Moving to the screen already shown makes it its own predecessor. Hiding the previous screen
    // after showing the new one would leave nothing visible here.
    screens.ScreenMove("Screen_03");
    EXPECT_EQ(screens.prev_screen, 3);
    EXPECT_TRUE(s3->ActiveSelf());
    EXPECT_EQ(s3->position, centre);

    // Three names that lead to no screen; the last one lacks the prefix. Each must leave the
    // indices at 3 and the screen visible.
    for (const char* name : {"Screen_07", "Screen_12", "03"}) {
        SCOPED_TRACE(name);
        screens.ScreenMove(name);
        EXPECT_EQ(screens.now_screen, 3);
        EXPECT_EQ(screens.prev_screen, 3);
        EXPECT_TRUE(s3->ActiveSelf());
    }
    EXPECT_TRUE(log.Contains("ScreenMove: no screen Screen_07 in this stage; staying on screen 3"));
}

}  // namespace
}  // namespace hoshi::test
