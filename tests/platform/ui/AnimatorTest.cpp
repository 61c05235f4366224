/*
 * Runs the door scene's state machine in fixed steps and checks its states, keys, events and
 * transitions. The fixture writes the JSON, loads it and keeps pointers to the door, its light and
 * its Animator. Tests set parameters, call Ticks to let the engine advance, then read the results
 * from the state name, the sprite, the light's active flag and the list of heard events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/loading/SceneManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/UISprite.h"
#include "UiFixture.h"

namespace hoshi::platform::test {
namespace {

// A door that blinks while closed, opens on a trigger (its picture changes at 0.25 s and a
// "creak" event at 0.5 s), and closes again after 1 s when "stay" is off. Frames are 1/64 s.
constexpr const char* kDoorScene = R"({"objects": [
  {"name": "Door", "size": [10, 10], "components": [
    {"type": "UISprite", "sprite": "door_closed"},
    {"type": "Animator",
     "parameters": [{"name": "open", "kind": "Trigger"}, {"name": "stay", "kind": "Bool"},
                    {"name": "count", "kind": "Int"}],
     "states": [
       {"name": "Closed", "duration": 0.5, "loop": true,
        "keys": [{"time": 0, "target": "@Door/Light", "kind": "Active", "active": true},
                 {"time": 0.25, "target": "@Door/Light", "kind": "Active", "active": false}]},
       {"name": "Opening", "duration": 1,
        "keys": [{"time": 0.25, "sprite": "door_open"}],
        "events": [{"time": 0.5, "name": "creak", "call": [{"target": "@Door/Light", "op": "SetActive", "arg": true}]}]},
       {"name": "Counted", "duration": 0}
     ],
     "transitions": [
       {"from": "Closed", "to": "Opening", "conditions": [{"parameter": "open", "mode": "If"}]},
       {"from": "Opening", "to": "Closed", "at_end": true, "conditions": [{"parameter": "stay", "mode": "IfNot"}]},
       {"from": "*", "to": "Counted", "conditions": [{"parameter": "count", "mode": "Greater", "value": 2}]}
     ]}
  ],
   "children": [{"name": "Light"}]}
]})";

class AnimatorTest : public UiFixture {
protected:
    Animator* animator = nullptr;
    SceneObject* door = nullptr;
    SceneObject* light = nullptr;
    std::vector<std::string> heard;

    AnimatorTest() {
        // The file has to be written before LoadNow looks for it. The check below is an EXPECT
        // because gtest's ASSERT macros cannot be used in a constructor.
        content.Write("scenes/Door.json", kDoorScene);
        EXPECT_TRUE(engine.Scenes().LoadNow("Door"));
        door = engine.Scenes().Find("Door");
        light = engine.Scenes().Find("Light");
        animator = door->GetComponent<Animator>();
        // Recording the state time along with the name lets a test check both when the event fired
        // and how often.
        animator->OnEvent("creak", [this] { heard.push_back("creak@" + std::to_string(animator->StateTime())); });
    }
    void Ticks(int n) {
        // 1/64 is exact in binary, so the steps add up without drift: 16 ticks are exactly 0.25 s
        // and 32 are 0.5 s. The tests rely on this to hit key times on the tick.
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 64.0);
    }
    const std::string& Picture() const { return door->GetComponent<UISprite>()->sprite_name; }
};

TEST_F(AnimatorTest, EntersTheFirstStateAndLoopsItsKeys) {
    EXPECT_EQ(animator->CurrentState(), "Closed");
    EXPECT_TRUE(light->ActiveSelf());
    Ticks(16);  // 0.25 s
    EXPECT_FALSE(light->ActiveSelf());
    Ticks(16);  // 0.5 s: starts over, the key at 0 applies again
    EXPECT_TRUE(light->ActiveSelf());
    // The loop wraps at the duration, so after 32 ticks the time reads 0 and not 0.5.
    EXPECT_FLOAT_EQ(animator->StateTime(), 0);
}

TEST_F(AnimatorTest, TriggerTakesTheTransitionOnceAndIsUsedUp) {
    animator->SetTrigger("open");
    Ticks(1);
    EXPECT_EQ(animator->CurrentState(), "Opening");
    // A trigger is read like a bool. Were it still set, the door would open again as soon as it
    // got back to "Closed".
    EXPECT_FALSE(animator->GetBool("open"));
    EXPECT_EQ(Picture(), "door_closed");
    Ticks(16);
    EXPECT_EQ(Picture(), "door_open");
}

TEST_F(AnimatorTest, EventsFireAtTheirTimeThroughSlotAndHandler) {
    animator->SetTrigger("open");
    Ticks(1);
    // Switched off by hand so that the event's SetActive call has something to change; "Opening"
    // has no key that touches the light.
    light->SetActive(false);
    // The tick that takes the transition leaves the new state at time 0, so 31 more reach 0.484 s
    // and the next one reaches the event at 0.5 s.
    Ticks(31);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(light->ActiveSelf());
    Ticks(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"creak@" + std::to_string(0.5f)}));
    EXPECT_TRUE(light->ActiveSelf());
    Ticks(10);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AnimatorTest, AtEndTransitionWaitsForTheWholeState) {
    animator->SetBool("stay", true);
    animator->SetTrigger("open");
    Ticks(1);
    // 80 ticks are 1.25 s, past the state's end at 1 s, so the condition is now the one thing
    // holding the door. Once it is met, the next tick leaves without waiting for another full
    // second.
    Ticks(80);
    EXPECT_EQ(animator->CurrentState(), "Opening");  // "stay" holds it open
    animator->SetBool("stay", false);
    Ticks(1);
    EXPECT_EQ(animator->CurrentState(), "Closed");

    animator->SetTrigger("open");
    Ticks(1);
    // 63 ticks are 0.984 s, one short of the end, although "stay" is already off.
    Ticks(63);
    EXPECT_EQ(animator->CurrentState(), "Opening");
    Ticks(1);
    EXPECT_EQ(animator->CurrentState(), "Closed");
}

TEST_F(AnimatorTest, IntConditionFromAnyState) {
    // "Greater" is strict, so a count equal to the 2 in the scene must not take the transition.
    animator->SetInteger("count", 2);
    Ticks(1);
    EXPECT_EQ(animator->CurrentState(), "Closed");
    animator->SetInteger("count", 3);
    Ticks(1);
    EXPECT_EQ(animator->CurrentState(), "Counted");
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndIgnored) {
    // The sink has to exist before the calls whose messages it is to catch.
    CaptureSink sink;
    animator->SetBool("nope", true);
    animator->Play("Nowhere");
    EXPECT_TRUE(sink.Contains("no parameter \"nope\""));
    EXPECT_TRUE(sink.Contains("no state \"Nowhere\""));
    EXPECT_EQ(animator->CurrentState(), "Closed");
}

TEST_F(AnimatorTest, ReenablingStartsFromTheFirstState) {
    animator->SetTrigger("open");
    Ticks(1);
    door->SetActive(false);
    door->SetActive(true);
    // No tick runs after the door is switched back on, so activation itself must enter the first
    // state.
    EXPECT_EQ(animator->CurrentState(), "Closed");
}

}  // namespace
}  // namespace hoshi::platform::test
