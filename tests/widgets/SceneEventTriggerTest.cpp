/*
 * Drives touches into a scene with two relays and counts which operations they report. The drawer
 * relays five events and the picture relays only its exit, under the name Other, so the tally can
 * tell the two apart. Touches come either through PlayDriver commands, which look objects up and
 * notice covers, or straight through Input, one fixed step at a time, when a test needs to count
 * frames. The floor can be touched but has no relay, and the hidden UI cover is shown by the one
 * test that needs it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/PlayDriver.h"
#include "app/Registration.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/InputScene.h"
#include "widgets/SceneEventTrigger.h"

namespace hoshi {
namespace {

using platform::SceneObject;

// Counts what the relays report, by operation.
class Tally : public platform::Component {
public:
    // Reading an operation that was never reported creates it with 0, so the tests can compare it
    // without checking that it exists.
    std::map<std::string, int> calls;
    // These names are what the "op" entries in kRoom refer to. A name changed on one side alone
    // breaks the link between relay and counter.
    static void Describe(platform::TypeBuilder<Tally>& t) {
        t.op("Pressed", &Tally::Pressed);
        t.op("Released", &Tally::Released);
        t.op("Held", &Tally::Held);
        t.op("Exited", &Tally::Exited);
        t.op("Double", &Tally::Double);
        t.op("Other", &Tally::Other);
    }
    void Pressed() { ++calls["Pressed"]; }
    void Released() { ++calls["Released"]; }
    void Held() { ++calls["Held"]; }
    void Exited() { ++calls["Exited"]; }
    void Double() { ++calls["Double"]; }
    void Other() { ++calls["Other"]; }
};

// A drawer (a 3D box) and a picture (a 2D area) with relays, a floor beside them, and a UI
// cover that starts hidden.
constexpr const char* kRoom = R"({"objects": [
  {"name": "Manager", "components": [{"type": "SceneEventTriggerTest.Tally"}]},
  {"name": "drawer", "pos": [0, 200, 0], "components": [
    {"type": "BoxCollider", "size": [100, 100, 10]},
    {"type": "SceneEventTrigger",
     "On_Press": [{"target": "@Manager", "op": "Pressed"}],
     "On_Release": [{"target": "@Manager", "op": "Released"}],
     "On_Hold": [{"target": "@Manager", "op": "Held"}],
     "On_Exit": [{"target": "@Manager", "op": "Exited"}],
     "On_DubClick": [{"target": "@Manager", "op": "Double"}]}]},
  {"name": "picture", "pos": [0, -200, 0], "size": [100, 100], "components": [
    {"type": "BoxCollider2D"},
    {"type": "SceneEventTrigger", "On_Exit": [{"target": "@Manager", "op": "Other"}]}]},
  {"name": "floor", "pos": [200, 0, 0], "components": [{"type": "BoxCollider", "size": [100, 100, 10]}]},
  {"name": "Cover", "layer": "UI", "active": false, "size": [640, 1136], "components": [
    {"type": "Widget"}, {"type": "BoxCollider2D"}]}
]})";

// The driver is built from the engine and the input, so both must be declared before it.
class SceneEventTriggerTest : public ::testing::Test {
protected:
    test::InputScene s;
    platform::Input input;
    PlayDriver driver{s.engine, input};
    Tally* tally = nullptr;

    SceneEventTriggerTest() {
        RegisterAllTypes();
        // Tally has to be known to the registry before LoadNow, as the Room scene asks for it by
        // this name.
        platform::TypeRegistry::Global().Add<Tally>("SceneEventTriggerTest.Tally");
        s.engine.AddSystem(&input);
        s.content.Write("scenes/Room.json", kRoom);
        EXPECT_TRUE(s.engine.Scenes().LoadNow("Room"));
        tally = s.engine.Scenes().Find("Manager")->GetComponent<Tally>();
    }
    // Members are destroyed in reverse order, so input goes before the engine inside s. Removing
    // it here keeps the engine from holding a pointer to a system that is already gone.
    ~SceneEventTriggerTest() override { s.engine.RemoveSystem(&input); }

    int Calls(const std::string& op) { return tally->calls[op]; }
    // Both results are dereferenced unchecked, so the named object must exist and have a point
    // that can be tapped.
    platform::Vec2 PointOf(const std::string& name) { return *PlayDriver::TapPoint(*driver.FindObject(name)); }
};

TEST_F(SceneEventTriggerTest, TapOpFindsTheRelayAndATapPressesAndReleasesOnce) {
    const PlayResult r = driver.Execute("tap-op Released");
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(Calls("Pressed"), 1);
    EXPECT_EQ(Calls("Released"), 1);
    EXPECT_EQ(Calls("Exited"), 0);
    // Holding is reported per frame, so a tap gives at least one; the exact number is left open
    // here.
    EXPECT_GE(Calls("Held"), 1);
    EXPECT_EQ(Calls("Double"), 0);
}

TEST_F(SceneEventTriggerTest, ACoverInFrontTakesTheTapFromTheRelay) {
    driver.FindObject("Cover")->SetActive(true);
    const PlayResult r = driver.Execute("tap-op Pressed");
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("drawer is covered by Cover"), std::string::npos) << r.message;
    EXPECT_NE(driver.Tap("drawer").message.find("drawer is covered by Cover"), std::string::npos);
    // Tapping by bare position skips the lookup by name, which shows that the cover also stops the
    // touch itself and not just the command.
    driver.TapAt(PointOf("drawer"));
    EXPECT_EQ(Calls("Pressed"), 0);
    EXPECT_EQ(Calls("Released"), 0);
}

TEST_F(SceneEventTriggerTest, TwoTapsMakeADoubleTapOnlyWithinTheWindow) {
    struct Case {
        double gap;
        int doubles;
    };
    // The gap runs from press to press. For 0.3 the settle time is 0.3 - 2/60, about 0.267 s, and
    // for 0.6 it is about 0.567 s, so the window ends somewhere between the two gaps.
    for (const Case c : {Case{0.3, 1}, Case{0.6, 0}}) {
        // Both cases run in the same scene, so the counts of the first must not leak into the
        // second.
        tally->calls.clear();
        // A tap is a press frame and a release frame, then the settle time.
        driver.SetSettle(c.gap - 2.0 / 60.0);
        ASSERT_TRUE(driver.Tap("drawer"));
        ASSERT_TRUE(driver.Tap("drawer"));
        // Keeps the last tap of one case well over 0.6 s away from the first tap of the next, so
        // the two cannot pair up.
        driver.Wait(1);
        EXPECT_EQ(Calls("Released"), 2) << c.gap;
        EXPECT_EQ(Calls("Double"), c.doubles) << c.gap;
    }
}

TEST_F(SceneEventTriggerTest, ATouchHeldOnAnotherObjectIsAnExitForEveryRelayEachFrame) {
    input.Move(PointOf("floor"));
    input.Press(PointOf("floor"));
    s.engine.StepFixed();
    // The touch began on the floor, yet both relays report an exit, so a relay need not have been
    // pressed first.
    EXPECT_EQ(Calls("Exited"), 1);
    EXPECT_EQ(Calls("Other"), 1);
    s.engine.StepFixed();
    EXPECT_EQ(Calls("Exited"), 2);
    EXPECT_EQ(Calls("Other"), 2);
    EXPECT_EQ(Calls("Pressed"), 0);
}

TEST_F(SceneEventTriggerTest, SlidingOffThePressedRelayExitsWithoutARelease) {
    input.Move(PointOf("drawer"));
    input.Press(PointOf("drawer"));
    s.engine.StepFixed();
    s.engine.StepFixed();
    EXPECT_EQ(Calls("Pressed"), 1);
    // Two steps give two holds but a single press, so the frame of the press already counts as
    // held.
    EXPECT_EQ(Calls("Held"), 2);
    // The touch moves without being lifted, so this step sees it still down but over the floor.
    input.Move(PointOf("floor"));
    s.engine.StepFixed();
    input.Release(PointOf("floor"));
    s.engine.StepFixed();
    EXPECT_GE(Calls("Exited"), 1);
    EXPECT_EQ(Calls("Released"), 0);
    // Still the two holds from before the slide: neither the floor frame nor the release frame
    // adds one.
    EXPECT_EQ(Calls("Held"), 2);
}

}  // namespace
}  // namespace hoshi
