/*
 * Steps tweens by hand and checks their value, factor, direction, enabled state and number of
 * finish reports after an exact count of frames. The fixture tweens one object's x from 0 to 100
 * over a second, so x reads as a percentage and 64 ticks make one full run. A counter hooked to
 * the finish event shows how often it fired. Later tests cover delays, play styles, zero
 * durations, curves and the colour and alpha tweens.
 */
#include <gtest/gtest.h>

#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UISprite.h"
#include "UiFixture.h"

namespace hoshi::platform::test {
namespace {

// Counts the calls an event slot makes to it.
class Counter : public Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
    // Binds the name "Hit" to the method, which is what lets the event slot find it from a string.
    static void Describe(TypeBuilder<Counter>& t) { t.op("Hit", &Counter::Hit); }
};

// A one-second tween of the x position from 0 to 100, stepped in 1/64 s frames (exact in
// binary, so factors land on their marks).
class TweenTest : public UiFixture {
protected:
    SceneObject* obj = Make("moving");
    TweenPosition* tween = nullptr;
    Counter* counter = nullptr;

    TweenTest() {
        // Runs again for each test, as gtest builds a new fixture every time; it comes before the
        // slot that calls the op by name.
        TypeRegistry::Global().Add<Counter>("TweenTestCounter");
        counter = obj->AddComponent<Counter>();
        tween = obj->AddComponent<TweenPosition>();
        tween->from = {0, 0, 0};
        tween->to = {100, 0, 0};
        tween->duration = 1;
        tween->on_finished.Add(counter, "Hit");
    }
    float X() const { return obj->position.x; }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 64.0);
    }
};

TEST_F(TweenTest, AddingAnEnabledTweenPlaysIt) {
    Ticks(32);
    EXPECT_NEAR(tween->Factor(), 0.5f, 1e-4);
    EXPECT_NEAR(X(), 50, 1e-3);
}

TEST_F(TweenTest, ReverseGoesBackFromTheCurrentFactor) {
    Ticks(32);
    // Turns the tween round at factor 0.5 without a jump: 16 ticks back take off 0.25, which
    // leaves x at 25.
    tween->PlayReverse();
    Ticks(16);
    EXPECT_NEAR(X(), 25, 1e-3);
    Ticks(16);
    EXPECT_NEAR(X(), 0, 1e-3);
    EXPECT_FALSE(tween->Enabled());
    // Arriving at 0 in reverse is a finish like arriving at 1: the tween disables itself and
    // reports.
    EXPECT_EQ(counter->hits, 1);
    // Forward again from 0, not from where the first run stopped.
    tween->PlayForward();
    // 8 / 64 = 0.125 of the way, hence 12.5.
    Ticks(8);
    EXPECT_NEAR(X(), 12.5, 1e-3);
}

TEST_F(TweenTest, FinishedOnceTweenDisablesItselfAndReportsOnce) {
    Ticks(64);
    EXPECT_NEAR(X(), 100, 1e-3);
    EXPECT_FALSE(tween->Enabled());
    EXPECT_EQ(counter->hits, 1);
    Ticks(32);
    EXPECT_EQ(counter->hits, 1);
    EXPECT_NEAR(X(), 100, 1e-3);
}

TEST_F(TweenTest, PlayingAFinishedTweenForwardFinishesAgainAtOnce) {
    Ticks(64);
    // The factor already stands at 1, so playing enables the tween again and a single frame is
    // enough to finish it a second time.
    tween->PlayForward();
    Ticks(1);
    EXPECT_EQ(counter->hits, 2);
    EXPECT_FALSE(tween->Enabled());
}

TEST_F(TweenTest, ResetToBeginningAppliesTheStartAndWaitsTheDelayAgain) {
    tween->delay = 0.5f;
    Ticks(48);  // 0.5 s of delay, then a quarter of the way
    EXPECT_NEAR(X(), 25, 1e-3);
    // Writes the start value to the object at once, with no frame in between.
    tween->ResetToBeginning();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(tween->Factor(), 0);
    // Exactly the 0.5 s of delay, so x may not have moved yet; the 16 ticks after it bring a
    // quarter of the second.
    Ticks(32);
    EXPECT_EQ(X(), 0);  // waiting the delay again
    Ticks(16);
    EXPECT_NEAR(X(), 25, 1e-3);
}

TEST_F(TweenTest, ResetInReverseStartsAtTheEnd) {
    tween->PlayReverse();
    // With the direction reversed, the beginning is the `to` end, so x jumps to 100 and then runs
    // down.
    tween->ResetToBeginning();
    EXPECT_EQ(X(), 100);
    Ticks(32);
    EXPECT_NEAR(X(), 50, 1e-3);
}

TEST_F(TweenTest, LoopStartsOverAndNeverFinishes) {
    tween->style = TweenStyle::Loop;
    // 80 ticks are 1.25 runs; a loop drops the whole run and stands at 0.25.
    Ticks(80);
    EXPECT_NEAR(X(), 25, 1e-3);
    EXPECT_TRUE(tween->Enabled());
    EXPECT_EQ(counter->hits, 0);
}

TEST_F(TweenTest, PingPongTurnsAtEachEnd) {
    tween->style = TweenStyle::PingPong;
    // After 1.25 runs the tween has turned at 1 and come back to 0.75. The next 64 ticks take it
    // down to 0 and up again to 0.25, so it faces forward once more.
    Ticks(80);
    EXPECT_NEAR(X(), 75, 1e-3);
    EXPECT_FALSE(tween->Forward());
    Ticks(64);
    EXPECT_NEAR(X(), 25, 1e-3);
    EXPECT_TRUE(tween->Forward());
    EXPECT_EQ(counter->hits, 0);
}

TEST_F(TweenTest, ZeroDurationEndsAtOnce) {
    tween->duration = 0;
    tween->ResetToBeginning();
    // No frame is stepped here: with no duration, the play call itself sets the end value,
    // disables the tween and reports.
    tween->PlayForward();
    EXPECT_EQ(X(), 100);
    EXPECT_FALSE(tween->Enabled());
    EXPECT_EQ(counter->hits, 1);
    tween->PlayReverse();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(counter->hits, 2);
}

TEST_F(TweenTest, ZeroDurationEnabledByTheSceneEndsInItsFirstFrame) {
    tween->SetEnabled(false);
    tween->duration = 0;
    // Enabling, unlike a play call, is checked after one frame has run.
    tween->SetEnabled(true);
    Ticks(1);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(counter->hits, 1);
}

TEST_F(TweenTest, AListenerMayPlayTheTweenBack) {
    // Finishing disables before it reports, so a listener's PlayReverse sticks.
    tween->on_finished.entries.clear();
    tween->on_finished.Add(tween, "PlayReverse");
    Ticks(64);
    EXPECT_TRUE(tween->Enabled());
    EXPECT_FALSE(tween->Forward());
    Ticks(32);
    EXPECT_NEAR(X(), 50, 1e-3);
}

// Ticks spent inactive neither advance the tween nor are made up afterwards; the factor stays at
// 0.5.
TEST_F(TweenTest, InactiveObjectHoldsTheTween) {
    Ticks(32);
    obj->SetActive(false);
    Ticks(32);
    obj->SetActive(true);
    EXPECT_NEAR(tween->Factor(), 0.5f, 1e-4);
}

// A curve with the value it should give at factor 0.25.
struct CurveCase {
    TweenCurve curve;
    float at_quarter;
};

TEST_F(TweenTest, CurvesShapeTheFactor) {
    // The expected values are about 0.076 for EaseIn, 0.383 for EaseOut and 0.091 for EaseInOut.
    // All four curves must still begin at 0 and end at 1.
    const CurveCase cases[] = {
        {TweenCurve::Linear, 0.25f},
        {TweenCurve::EaseIn, 1 - std::sin(0.5f * 3.14159265f * 0.75f)},
        {TweenCurve::EaseOut, std::sin(0.5f * 3.14159265f * 0.25f)},
        {TweenCurve::EaseInOut, 0.25f - std::sin(2 * 3.14159265f * 0.25f) / (2 * 3.14159265f)},
    };
    for (const CurveCase& c : cases) {
        tween->curve = c.curve;
        EXPECT_NEAR(tween->Ease(0.25f), c.at_quarter, 1e-5) << static_cast<int>(c.curve);
        EXPECT_NEAR(tween->Ease(0), 0, 1e-5);
        EXPECT_NEAR(tween->Ease(1), 1, 1e-5);
    }
    // Keys take over from the named curve, which the loop left at EaseInOut. Between keys the
    // value runs straight, so 0.25 is halfway from 0 to 1, and a keyed curve may end at 0.
    tween->curve_keys = {{0, 0}, {0.5f, 1}, {1, 0}};
    EXPECT_FLOAT_EQ(tween->Ease(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(tween->Ease(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(tween->Ease(1), 0);
}

TEST_F(TweenTest, ColourAndAlphaReachTheirTargets) {
    SceneObject* sprite_obj = Make("sprite");
    auto* sprite = sprite_obj->AddComponent<UISprite>();
    auto* colour = sprite_obj->AddComponent<TweenColor>();
    colour->from = {1, 1, 1, 1};
    colour->to = {0, 0, 0, 0};
    colour->duration = 0.5f;
    SceneObject* panel_obj = Make("panel");
    auto* panel = panel_obj->AddComponent<Panel>();
    auto* alpha = panel_obj->AddComponent<TweenAlpha>();
    alpha->from = 1;
    alpha->to = 0.2f;
    alpha->duration = 0.5f;
    // 0.25 s is half of each tween's duration: the colour is midway between 1 and 0, and alpha is
    // 1 - 0.5 × 0.8 = 0.6.
    Ticks(16);
    EXPECT_NEAR(sprite->color.r, 0.5f, 1e-3);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3);
    EXPECT_NEAR(panel->alpha, 0.6f, 1e-3);
    Ticks(16);
    EXPECT_EQ(sprite->color, (Color{0, 0, 0, 0}));
    EXPECT_NEAR(panel->alpha, 0.2f, 1e-6);
}

}  // namespace
}  // namespace hoshi::platform::test
