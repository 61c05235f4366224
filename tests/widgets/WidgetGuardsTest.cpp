/*
 * Builds widgets directly in an empty scene, without the gallery, and gives them settings or codes
 * that do not fit. The tests call the widgets' input methods themselves and search the captured
 * log for the warning. After a refusal they also look at the widget's text or states, which must
 * be unchanged or go on correctly with the next valid input.
 */
#include <gtest/gtest.h>

#include "platform/log/Debug.h"
#include "platform/ui/Sprite.h"
#include "support/InputScene.h"
#include "widgets/Quest_Tenkey.h"
#include "widgets/Quest_ToggleObject.h"
#include "widgets/ToggleRotation.h"

namespace hoshi::test {
namespace {

using platform::SceneObject;

// Content slips that would read past a list or divide by zero: each is refused with a line
// naming the object, and the widget goes on working.
class WidgetGuardsTest : public ::testing::Test {
protected:
    InputScene s;
    platform::CaptureSink log;

    SceneObject* Object(const std::string& name) { return s.engine.Scenes().CreateObject(name); }
    // Path and message must be in the same line, so a warning about another object does not count.
    // Lines stay in the log for the whole test, so a check that something was not warned about has
    // to come before the step that causes it.
    bool Warned(const std::string& path, const std::string& what) const {
        for (const std::string& line : log.Lines())
            if (line.find(path) != std::string::npos && line.find(what) != std::string::npos) return true;
        return false;
    }
};

TEST_F(WidgetGuardsTest, ADisplayWithFewerCellsThanDigitsShowsWhatFitsAndCountsEveryDigit) {
    auto* pad = Object("pad")->AddComponent<Quest_Tenkey>();
    pad->input_max = 4;
    pad->answer_text = "1234";
    for (const char* name : {"cell0", "cell1"}) {
        SceneObject* cell = Object(name);
        // The sprites start switched off, so finding the second one on later proves that the pad
        // showed a digit there.
        cell->AddComponent<platform::Sprite>()->SetEnabled(false);
        pad->display_num.push_back(cell);
    }
    // The third digit has no cell left to show it, which is where the display would be read past
    // its end.
    for (int code : {1, 2, 3}) pad->TenkeyInput(code);
    EXPECT_TRUE(Warned("pad", "the display has 2 cells for 4 digits"));
    EXPECT_TRUE(pad->display_num[1]->GetComponent<platform::Sprite>()->Enabled());
    pad->TenkeyInput(4);
    pad->TenkeyInput(Quest_Tenkey::kCheck);
    // The digits without a cell still belong to the text, so the full answer can be matched.
    EXPECT_EQ(pad->InputText(), "1234");
    EXPECT_EQ(pad->InputState(), "input_clear");
}

TEST_F(WidgetGuardsTest, AKeyCodeThatIsNoKeyIsRefused) {
    auto* pad = Object("pad")->AddComponent<Quest_Tenkey>();
    pad->TenkeyInput(42);
    EXPECT_TRUE(Warned("pad", "key code 42"));
    EXPECT_EQ(pad->InputText(), "");
}

TEST_F(WidgetGuardsTest, AToggleIndexOutsideTheSetAndNoStatesAreRefused) {
    auto* set = Object("toggles")->AddComponent<Quest_ToggleObject>();
    set->input_objs = {Object("t0"), Object("t1")};
    set->mode = Quest_ToggleObject::Mode::Position;
    // Two positions give a look to states 0 and 1 only.
    set->change_transform = {{0, 0, 0}, {0, 10, 0}};
    s.engine.StepFixed();  // the states are made on the first frame
    // With two toggles the valid indexes are 0 and 1, so 2 is the first one past the end.
    set->ToggleInput(2);
    EXPECT_TRUE(Warned("toggles", "toggle 2 is not one of its 2 toggles"));
    set->ToggleInput(-1);
    EXPECT_TRUE(Warned("toggles", "toggle -1"));
    // The state wraps around at input_max, so 0 would mean dividing by zero.
    set->input_max = 0;
    set->ToggleInput(0);
    EXPECT_TRUE(Warned("toggles", "input_max is 0"));
    EXPECT_EQ(set->InputNum(), (std::vector<int>{0, 0}));
    // Three states but two positions: the next tap takes t1 to state 1, which has a look, and the
    // one after it to state 2, which has none.
    set->input_max = 3;
    set->ToggleInput(1);
    EXPECT_FALSE(Warned("toggles", "has no look"));
    EXPECT_EQ(set->InputNum(), (std::vector<int>{0, 1}));
    set->ToggleInput(1);
    EXPECT_TRUE(Warned("toggles", "state 2 of t1 has no look"));
}

TEST_F(WidgetGuardsTest, ARotatingPartWithoutAnglesIsRefused) {
    auto* part = Object("part")->AddComponent<ToggleRotation>();
    // Called with no angles set, so there is no entry to turn to.
    part->Change_Rotation();
    EXPECT_TRUE(Warned("part", "change_rotation is empty"));
    auto* turning = Object("turning")->AddComponent<ToggleRotation_Anime>();
    turning->Change_Rotation();
    EXPECT_TRUE(Warned("turning", "change_rotation is empty"));
}

// Two toggles at 10 and 1 read "101": the states run together without separators.
TEST_F(WidgetGuardsTest, StatesOfTwoDigitsRunTogether) {
    auto* set = Object("toggles")->AddComponent<Quest_ToggleObject>();
    set->input_objs = {Object("t0"), Object("t1")};
    // With 12 states, ten taps reach 10 without wrapping back to 0.
    set->input_max = 12;
    set->answer_text = "101";
    s.engine.StepFixed();
    for (int i = 0; i < 10; ++i) set->ToggleInput(0);
    set->ToggleInput(1);
    // "10" + "1" gives "101", the same text that three toggles at 1, 0 and 1 would give.
    EXPECT_EQ(set->Combination(), "101");
    // The check goes through the same method as the toggles, so kCheck must be told apart from an
    // index before the range test refuses it.
    set->ToggleInput(Quest_ToggleObject::kCheck);
    EXPECT_EQ(set->InputState(), "input_clear");
}

}  // namespace
}  // namespace hoshi::test
