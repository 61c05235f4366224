#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TweenAlpha.h"
#include "scenes/FrontFixture.h"
#include "scenes/HalfEnd.h"
#include "scenes/TrueEnd.h"

namespace hoshi::test {
namespace {

using namespace platform;

class CardEndingTest : public FrontFixture {
protected:
    void SetUp() override {
        for (const char* next : {"Title", "Result", "Stage11"}) WriteEmptyScene(next);
    }
    CardEnding& Cards() { return *Find<CardEnding>("Cards"); }
    bool Button() { return Shown("UI Root/Content/NextBtn"); }
    // Waits for the button, then taps it as the player does.
    void Tap() {
        for (int frame = 0; frame < 900 && !Button(); ++frame) engine.StepFixed();
        ASSERT_TRUE(Button());
        Cards().OnTapBtn();
        EXPECT_FALSE(Button()) << "a tap hides the button until the next card is up";
    }
};

// Each card ending: the button comes 5.2 s after the start, and the last tap leaves for the
// next scene after the time the ending gives it, not a frame earlier.
TEST_F(CardEndingTest, TheLastTapLoadsTheNextSceneOnTime) {
    struct Case {
        const char* scene;
        int taps;
        const char* next;
        double after_last_tap;
        double button_after;
    };
    const Case cases[] = {
        {"NormalEnd", 2, "Title", 4.0, 5.2},
        {"TrueEnd", 3, "Result", 4.0, 5.2},
        {"HalfEnd", 1, "Stage11", 3.0, 13.2},  // 2 + 2 + 3.2 + 2 + 2 + 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        LoadRepoScene(c.scene);
        engine.RunFor(c.button_after - 0.1);
        EXPECT_FALSE(Button());
        engine.RunFor(0.2);
        EXPECT_TRUE(Button());
        for (int tap = 0; tap < c.taps; ++tap) Tap();
        engine.RunFor(c.after_last_tap - 0.1);
        EXPECT_EQ(Scene(), c.scene);
        engine.RunFor(0.2);
        EXPECT_EQ(Scene(), c.next);
        EXPECT_EQ(loads, 1);
    }
}

// The normal ending's cards: the second comes 4 s after the first tap, with the button 2 s
// later; a tap past the last card starts nothing more.
TEST_F(CardEndingTest, NormalEndTurnsItsCardsThenIgnoresLaterTaps) {
    LoadRepoScene("NormalEnd");
    auto& cards = *Find<NormalEnd>("Cards");
    Tap();
    EXPECT_FALSE(cards.frames[0]->Forward());
    engine.RunFor(2.1);
    EXPECT_TRUE(cards.frames[1]->Forward());
    EXPECT_TRUE(cards.frames[1]->Enabled());
    engine.RunFor(1.8);
    EXPECT_EQ(cards.edcnt, 0);
    engine.RunFor(0.2);
    EXPECT_EQ(cards.edcnt, 1);
    EXPECT_TRUE(Button());
    cards.edcnt = 2;  // past the last card
    cards.OnTapBtn();
    engine.RunFor(5);
    EXPECT_EQ(Scene(), "NormalEnd");
    EXPECT_TRUE(Button());
}

// The true ending's fade lasts 1 s at the first tap and 3 s at the last, whatever the scene
// gives it; the art card comes and goes between the first and second cards.
TEST_F(CardEndingTest, TrueEndFadesOutOverOneSecondThenThree) {
    LoadRepoScene("TrueEnd");
    auto& cards = *Find<TrueEnd>("Cards");
    cards.fade->duration = 7;
    Tap();
    EXPECT_FLOAT_EQ(cards.fade->duration, 1.0f);
    EXPECT_FALSE(cards.fade->Forward());
    engine.RunFor(2.1);
    EXPECT_TRUE(cards.art->Forward());
    engine.RunFor(2.0);
    EXPECT_FALSE(cards.art->Forward());
    engine.RunFor(2.0);
    EXPECT_TRUE(cards.fade->Forward());
    engine.RunFor(1.0);
    EXPECT_EQ(cards.edcnt, 1);
    EXPECT_TRUE(cards.frames[1]->Forward());
    Tap();
    Tap();
    EXPECT_FLOAT_EQ(cards.fade->duration, 3.0f);
    EXPECT_FALSE(cards.fade->Forward());
}

// Cards the scene lacks are skipped with a log line, and the ending still reaches its scene.
TEST_F(CardEndingTest, MissingCardsAreSkippedWithALogLine) {
    Load("NormalEnd", R"({"objects": [
        {"name": "Cards", "components": [{"type": "NormalEnd", "btn": "@Btn"}]},
        {"name": "Btn", "active": false}]})");
    engine.RunFor(5.3);
    EXPECT_TRUE(log.Contains("has no frames[0]: skipped"));
    EXPECT_TRUE(log.Contains("has no fade: skipped"));
    Find<NormalEnd>("Cards")->OnTapBtn();
    engine.RunFor(4.1);
    Find<NormalEnd>("Cards")->OnTapBtn();
    engine.RunFor(4.1);
    EXPECT_EQ(Scene(), "Title");
}

}  // namespace
}  // namespace hoshi::test
