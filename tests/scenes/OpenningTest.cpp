#include <gtest/gtest.h>

#include "effects/myFade.h"
#include "engine/dialogue/UI_Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/UISprite.h"
#include "scenes/FrontFixture.h"
#include "scenes/Openning.h"

namespace hoshi::test {
namespace {

using namespace platform;

class OpenningTest : public FrontFixture {
protected:
    void SetUp() override {
        WriteEmptyScene("Stage01");
        LoadRepoScene("Openning");
    }
    Openning& Op() { return *Find<Openning>("Openning"); }
    UI_Text& Text() { return *Op().text; }
    std::string Line() { return Text().text_labels->text; }
    std::string Name() { return Text().name_labels->text; }
    bool TweenOn(const std::string& path) { return Find<TweenAlpha>(path)->Enabled(); }
    myFade& Blackout() { return *Find<myFade>("UI Root/Blackout"); }
    float BlackoutAlpha() { return Find<UISprite>("UI Root/Blackout")->color.a; }
    // Past the fade-in and the first card: the push button is up.
    void ToCards() { engine.RunFor(4.75); }
    // Through the four pushes and the picture change to the curtain button.
    void ToCurtain() {
        ToCards();
        for (int i = 0; i < 4; ++i) {
            Op().OnPush();
            engine.RunFor(1.05);
        }
        engine.RunFor(4.0);
    }
    // The curtain opened: the dialogue's first line is on screen.
    void ToTalk() {
        ToCurtain();
        Op().ActionBtn();
        engine.RunFor(4.0);
    }
};

// Four pushes advance the cards; the fourth brings the picture change instead of the card
// wait, and the push button does not come back.
TEST_F(OpenningTest, ThePushButtonAdvancesFourTimes) {
    EXPECT_FALSE(Shown("UI Root/PushBtn"));
    ToCards();
    EXPECT_TRUE(Shown("UI Root/PushBtn"));
    for (int push = 1; push <= 3; ++push) {
        SCOPED_TRACE("push " + std::to_string(push));
        Op().OnPush();
        EXPECT_FALSE(Shown("UI Root/PushBtn"));
        EXPECT_TRUE(Shown("UI Root/Block"));
        EXPECT_TRUE(TweenOn("UI Root/Cards/Card" + std::to_string(push)));
        engine.RunFor(1.05);
        EXPECT_TRUE(Shown("UI Root/PushBtn"));
        EXPECT_FALSE(Shown("UI Root/Block"));
    }
    EXPECT_FLOAT_EQ(BlackoutAlpha(), 0);
    Op().OnPush();
    EXPECT_TRUE(Blackout().isFadeIn);
    engine.RunFor(1.0);
    EXPECT_NEAR(BlackoutAlpha(), 0.5, 0.02) << "2 s to black, stepped per frame";
    engine.RunFor(1.05);
    EXPECT_GT(BlackoutAlpha(), 0.98);
    EXPECT_FALSE(Shown("UI Root/FastScreen"));
    EXPECT_TRUE(Shown("UI Root/SecondScreen"));
    EXPECT_TRUE(Blackout().isFadeOut) << "back from where the way in ended";
    engine.RunFor(1.0);
    EXPECT_NEAR(BlackoutAlpha(), 0.5, 0.02);
    engine.RunFor(2.0);
    EXPECT_LT(BlackoutAlpha(), 0.02);
    EXPECT_TRUE(Shown("UI Root/NameEntry")) << "the player's name comes before the curtain";
    EXPECT_FALSE(Shown("UI Root/ActionBtn"));
    Op().NameEntered();
    EXPECT_FALSE(Shown("UI Root/NameEntry"));
    EXPECT_TRUE(Shown("UI Root/ActionBtn"));
    EXPECT_FALSE(Shown("UI Root/PushBtn"));
    EXPECT_FALSE(Shown("UI Root/Block"));
    Op().OnPush();
    EXPECT_EQ(Op().opcnt, 5);
    engine.RunFor(1.05);
    EXPECT_FALSE(Shown("UI Root/PushBtn")) << "no card wait after the fourth";
}

// Ten taps through the dialogue: the tap button comes back a second after each of the first
// nine; the tenth closes the text (it is advanced twice) and Stage01 loads 4.5 s later.
TEST_F(OpenningTest, TheTenthTapLoadsStageOneFourAndAHalfSecondsLater) {
    ToTalk();
    ASSERT_TRUE(Shown("UI Root/TextFrame"));
    EXPECT_EQ(Name(), "顧問の先生");
    EXPECT_TRUE(Sounding("bgm_op"));
    for (int tap = 1; tap <= 9; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        Op().OnBtn();
        EXPECT_EQ(Op().text_pointer, tap);
        EXPECT_FALSE(Shown("UI Root/TapBtn"));
        engine.RunFor(1.05);
        EXPECT_TRUE(Shown("UI Root/TapBtn"));
    }
    EXPECT_TRUE(Op().text_event_check) << "the last line is up";
    Op().OnBtn();
    EXPECT_EQ(Op().talkcnt, 10);
    EXPECT_FALSE(Shown("UI Root/TextFrame"));
    EXPECT_EQ(Text().now_event, nullptr);
    engine.RunFor(1.45);
    EXPECT_FALSE(Blackout().isFadeIn);
    engine.RunFor(0.1);
    EXPECT_TRUE(Blackout().isFadeIn);
    EXPECT_FALSE(Shown("UI Root/TapBtn"));
    engine.RunFor(2.1);
    EXPECT_GT(BlackoutAlpha(), 0.98);
    EXPECT_TRUE(Shown("FadeManager/Caption")) << "the loading cover is up before the load";
    EXPECT_FALSE(Find<Label>("FadeManager/Dots")->text.empty());
    engine.RunFor(0.75);
    EXPECT_EQ(loads, 0);
    engine.RunFor(0.15);
    EXPECT_EQ(Scene(), "Stage01");
    // The loading cover came up over the black for the load and brightens over the stage.
    EXPECT_TRUE(Shown("FadeManager/Overlay"));
    engine.RunFor(1.1);
    EXPECT_FALSE(Shown("FadeManager/Overlay"));
    EXPECT_FALSE(Shown("FadeManager/Caption"));
}

// The journal comes at tap 1, goes at tap 5 and is back at tap 9.
TEST_F(OpenningTest, TheJournalPictureFollowsTheTaps) {
    ToTalk();
    auto& journal = *Find<TweenAlpha>("UI Root/SecondScreen/Journal");
    const bool forward_after[] = {true, true, true, true, false, false, false, false, true};
    for (int tap = 1; tap <= 9; ++tap) {
        Op().OnBtn();
        EXPECT_EQ(journal.Forward(), forward_after[tap - 1]) << "tap " << tap;
        engine.RunFor(1.05);
    }
    EXPECT_FLOAT_EQ(journal.Factor(), 1);
}

// The opening's own line runner: -1 starts at line 0, a tap while a line is revealed
// completes it, a System line has no name, and after the block's last line a tap closes the
// frame instead of advancing; an unknown event leaves the frame empty.
TEST_F(OpenningTest, TheLineRunnerOfTheOpening) {
    Op().TextShow("オープニングセリフ", -1, true);
    EXPECT_EQ(Op().text_pointer, 0);
    EXPECT_TRUE(Shown("UI Root/TextFrame"));
    EXPECT_FALSE(Text().text_completed);
    Op().TextChange();
    EXPECT_TRUE(Text().text_completed);
    EXPECT_EQ(Op().text_pointer, 0);
    EXPECT_NE(Line().find("明日まとめて処分するぞ。"), std::string::npos) << Line();

    Op().TextShow("オープニングセリフ", 9, true);
    engine.RunFor(1.0);
    EXPECT_EQ(Name(), "");
    EXPECT_TRUE(Op().text_event_check);
    Op().TextChange();
    EXPECT_FALSE(Shown("UI Root/TextFrame"));
    EXPECT_FALSE(Shown("UI Root/TapBtn"));
    EXPECT_EQ(Op().text_pointer, 0);

    Op().TextShow("ないセリフ", 0, true);
    EXPECT_TRUE(Shown("UI Root/TextFrame"));
    EXPECT_TRUE(log.Contains("Openning: no dialogue event \"ないセリフ\""));
}

// Every line of the opening fits the second a tap waits: fully revealed before the next tap
// can come, so ten taps show the ten lines.
TEST_F(OpenningTest, EveryLineIsRevealedWithinATapsSecond) {
    const TextEvent& event = Op().stage_text.front();
    ASSERT_EQ(event.event_name, "オープニングセリフ");
    ASSERT_EQ(event.parameters.size(), 11u) << "ten lines and the End: one line a tap";
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE("line " + std::to_string(n));
        Op().TextShow("オープニングセリフ", n, true);
        engine.RunFor(1.0);
        EXPECT_TRUE(Text().text_completed);
        EXPECT_EQ(event.parameters[static_cast<std::size_t>(n)].text.find("#C"), std::string::npos)
            << "the player's name is entered later in the opening";
    }
}

}  // namespace
}  // namespace hoshi::test
