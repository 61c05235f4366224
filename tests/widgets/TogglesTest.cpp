/*
 * Taps toggles, an arrow and a dial in the gallery and compares their state with what is shown. A
 * tap moves a toggle to its next state, and the Check button compares the states, read in order,
 * with the answer; a match locks the set. The arrow and the dial step through a list of angles in
 * the same circular way. The arrow has its new angle once the tap is done, while the dial gets
 * there through a tween that keeps further taps out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/SpriteController.h"
#include "platform/space/BoxCollider.h"
#include "platform/ui/TweenRotation.h"
#include "widgets/GalleryFixture.h"
#include "widgets/Quest_ToggleObject.h"
#include "widgets/ToggleRotation.h"

namespace hoshi::test {
namespace {

class TogglesTest : public GalleryFixture {
protected:
    // Null until OpenToggles has run; the rotation tests never open that screen and must not use
    // it.
    Quest_ToggleObject* set = nullptr;

    void OpenToggles() {
        Open("UP_toggle");
        set = Widget<Quest_ToggleObject>("UP_toggle");
    }
    void TapToggle(int i) { Play("tap StageFrame/UpScreen/UP_toggle/Toggle" + std::to_string(i)); }
    // Reads the sprite number from the toggle's strip, so the look is checked apart from the state
    // the set keeps.
    int Shows(int i) { return Widget<SpriteController>("UP_toggle/Toggle" + std::to_string(i))->GetNowSpriteNum(); }
};

TEST_F(TogglesTest, ATogglesStateWrapsAroundAndShowsOnItsStrip) {
    OpenToggles();
    // There are three states, 0 to 2, so the third tap comes back to 0 and the fourth shows 1
    // again.
    for (int expected : {1, 2, 0, 1}) {
        TapToggle(0);
        EXPECT_EQ(set->InputNum()[0], expected);
        EXPECT_EQ(Shows(0), expected);
    }
    Play("tap StageFrame/UpScreen/UP_toggle/Reset");
    EXPECT_EQ(set->InputNum(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Shows(0), 0);
    TapToggle(0);
    EXPECT_EQ(set->InputNum()[0], 1) << "the first tap after a reset shows state 1";
}

TEST_F(TogglesTest, TheStatesReadInOrderAgainstTheAnswer) {
    OpenToggles();
    TapToggle(0);  // 1, 0, 0: the wrong combination
    Play("tap StageFrame/UpScreen/UP_toggle/Check");
    EXPECT_EQ(set->InputState(), "");
    // A failed check keeps the states, so the next taps go on from 1, 0, 0.
    EXPECT_EQ(set->InputNum(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Marked("札がそろった！"), 0);
    TapToggle(0);
    TapToggle(2);  // 2, 0, 1 reads "201"
    EXPECT_EQ(set->Combination(), "201");
    Play("tap StageFrame/UpScreen/UP_toggle/Check");
    EXPECT_EQ(set->InputState(), "input_clear");
    EXPECT_EQ(Marked("札がそろった！"), 1);
}

// Once solved the toggles are locked, and neither the check button (the success again) nor
// the reset button (the answer turned away) does anything.
TEST_F(TogglesTest, ASolvedSetIgnoresEverything) {
    // Two taps on toggle 0 and one on toggle 2 give 2, 0, 1, the answer "201".
    OpenToggles();
    TapToggle(0);
    TapToggle(0);
    TapToggle(2);
    Play("tap StageFrame/UpScreen/UP_toggle/Check\ntap StageFrame/UpScreen/UP_toggle/Check\n"
         "tap StageFrame/UpScreen/UP_toggle/Reset");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Path("UP_toggle/Toggle" + std::to_string(i))->GetComponent<platform::BoxCollider>()->Enabled());
    // A direct call does not pass through the colliders, so the set itself must refuse input once
    // it is solved.
    set->ToggleInput(0);
    EXPECT_EQ(set->InputNum(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Marked("札がそろった！"), 1);
}

TEST_F(TogglesTest, TheArrowTurnsAQuarterATapAndComesRound) {
    Open("UP_rotation");
    auto* arrow = Widget<ToggleRotation>("UP_rotation/Arrow");
    // The first tap leads to -90 and the fourth back to 0, so the starting angle comes last in
    // this list.
    const std::vector<float> angles = {-90, -180, -270, 0};
    for (float z : angles) {
        Play("tap StageFrame/UpScreen/UP_rotation/Arrow");
        EXPECT_EQ(Path("UP_rotation/Arrow")->rotation.z, z);
    }
    EXPECT_EQ(arrow->RollState(), 0);
    EXPECT_EQ(Marked("矢印を回した"), 4);
}

// The dial turns over half a second with its touch area off: a tap meanwhile is not
// counted. From its last angle it turns back to its first from where it stands.
TEST_F(TogglesTest, TheDialCannotBeTappedWhileItTurnsAndReturnsFromWhereItStands) {
    Open("UP_rotation_anime");
    auto* dial = Widget<ToggleRotation_Anime>("UP_rotation_anime");
    platform::SceneObject* target = Path("UP_rotation_anime/Dial");
    auto* area = target->GetComponent<platform::BoxCollider>();
    auto* tween = target->GetComponent<platform::TweenRotation>();
    // Taken while the touch area is still on, so the tap during the turn can be aimed without it.
    const platform::Vec2 at = *PlayDriver::TapPoint(*target);

    // The short settle returns control 0.1 s into the half-second turn, while the area is still
    // off.
    Play("settle 0.1\ntap StageFrame/UpScreen/UP_rotation_anime/Dial");
    EXPECT_EQ(dial->RollState(), 1);
    EXPECT_FALSE(area->Enabled()) << "off while turning";
    ASSERT_TRUE(driver.TapAt(at));
    EXPECT_EQ(dial->RollState(), 1) << "a tap during the turn is not counted";
    // Together with the 0.1 s settle after the first tap this covers the half second of the turn.
    driver.Wait(0.4);
    EXPECT_TRUE(area->Enabled());
    EXPECT_EQ(target->rotation.z, -90);

    // A settle of 0.6 s outlasts a turn, so both taps count and the state goes from 1 to 3.
    Play("settle 0.6\ntap StageFrame/UpScreen/UP_rotation_anime/Dial\ntap StageFrame/UpScreen/UP_rotation_anime/Dial");
    EXPECT_EQ(dial->RollState(), 3);
    target->rotation = {0, 0, -250};  // knocked a little off its last angle
    Play("tap StageFrame/UpScreen/UP_rotation_anime/Dial");
    EXPECT_EQ(dial->RollState(), 0);
    // The tween starts from the actual -250, not from a listed angle, so the dial does not jump
    // before it turns back.
    EXPECT_EQ(tween->from.z, -250);
    EXPECT_EQ(tween->to.z, 0);
    EXPECT_EQ(target->rotation.z, 0);
}

}  // namespace
}  // namespace hoshi::test
