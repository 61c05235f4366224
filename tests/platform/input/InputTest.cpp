#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/PointerHandler.h"
#include "support/InputScene.h"

namespace hoshi::platform {
namespace {

using Calls = std::vector<std::string>;

// Records the pointer calls it receives as "name:call".
class Recorder : public Component, public PointerHandler {
public:
    Calls* calls = nullptr;
    void OnPress(bool down) override { Note(down ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    void OnDrag(Vec2 d) override { Note("drag " + std::to_string(int(d.x)) + "," + std::to_string(int(d.y))); }
    void OnExit() override { Note("exit"); }

private:
    void Note(const std::string& what) { calls->push_back(Object()->Name() + ":" + what); }
};

class InputTest : public ::testing::Test {
protected:
    test::InputScene s;
    Input input;
    Calls calls;

    InputTest() { s.engine.AddSystem(&input); }
    ~InputTest() override { s.engine.RemoveSystem(&input); }

    Recorder* Button(const std::string& name, Vec2 pos, int depth = 0, SceneObject* parent = nullptr) {
        auto* r = s.Area(name, "UI", pos, {100, 100}, depth, parent)->AddComponent<Recorder>();
        r->calls = &calls;
        return r;
    }
    void Frame() { s.engine.StepFixed(); }
};

TEST_F(InputTest, ATouchGoesThroughItsPhases) {
    input.Press({10, 20});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 20}));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    input.Move({15, 20});
    input.Move({18, 25});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).delta, (Vec2{8, 5}));
    EXPECT_EQ(Input::PointerDelta(), (Vec2{8, 5}));

    input.Release({18, 25});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::PointerDelta(), (Vec2{0, 0}));
}

TEST_F(InputTest, SeveralEventsInOneFrameAreTakenInOrder) {
    input.Press({0, 0});
    input.Move({5, 0});
    input.Move({9, 3});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{9, 3}));
    EXPECT_EQ(Input::MousePosition(), (Vec2{9, 3}));

    // The release of one press and the next press share a frame: two touches.
    input.Release({9, 3});
    input.Press({-50, -50});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_NE(Input::GetTouch(0).finger_id, Input::GetTouch(1).finger_id);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, AReleaseInThePressFrameWaitsForTheNextFrame) {
    Button("btn", {0, 0});
    input.Press({0, 0});
    input.Release({0, 0});
    input.Press({0, 0});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(calls, (Calls{"btn:press"}));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // the second press, after the release
    EXPECT_EQ(calls, (Calls{"btn:press", "btn:release", "btn:click", "btn:press"}));
}

TEST_F(InputTest, AClickNeedsTheReleaseOverThePressedObject) {
    Button("a", {0, 200});
    Button("b", {0, -200});
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // press at the first point, move through the middle, release at the last
        Calls expect;
    };
    const std::vector<Case> cases = {
        {"release in place", {{0, 200}, {0, 200}}, {"a:press", "a:release", "a:click"}},
        {"wander within", {{0, 200}, {20, 210}, {20, 210}}, {"a:press", "a:drag 20,10", "a:release", "a:click"}},
        {"release over another object", {{0, 200}, {0, -200}, {0, -200}},
         {"a:press", "a:drag 0,-400", "a:exit", "a:release"}},
        {"leave and come back", {{0, 200}, {0, 0}, {0, 200}, {0, 200}},
         {"a:press", "a:drag 0,-200", "a:exit", "a:drag 0,200", "a:release", "a:click"}},
        {"press on nothing", {{300, 0}, {0, 200}, {0, 200}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        input.Move(c.path.front());
        input.Press(c.path.front());
        Frame();
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            input.Move(c.path[i]);
            Frame();
        }
        input.Release(c.path.back());
        Frame();
        EXPECT_EQ(calls, c.expect);
    }
}

TEST_F(InputTest, OnlyTheHitObjectsOwnEnabledHandlersHear) {
    Recorder* parent = Button("parent", {0, 0}, 0);
    Recorder* child = Button("child", {0, 0}, 1, parent->Object());
    auto* second = child->Object()->AddComponent<Recorder>();
    second->calls = &calls;
    auto* off = child->Object()->AddComponent<Recorder>();
    off->calls = &calls;
    off->SetEnabled(false);
    input.Press({0, 0});
    Frame();
    EXPECT_EQ(calls, (Calls{"child:press", "child:press"}));
}

TEST_F(InputTest, ABlockerShownDuringThePressTakesTheClick) {
    Button("btn", {0, 0});
    SceneObject* blocker = s.Area("blocker", "UI", {0, 0}, {640, 1136}, 10);
    blocker->SetActive(false);
    input.Press({0, 0});
    Frame();
    blocker->SetActive(true);
    input.Release({0, 0});
    Frame();
    EXPECT_EQ(calls, (Calls{"btn:press", "btn:release"}));
}

TEST_F(InputTest, AShakeSwingsTheAccelerationRightThenLeft) {
    Input::Shake();
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) {
        Frame();
        xs.push_back(Input::Acceleration().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{2, -2, 0}));
}

TEST(InputWithoutInstanceTest, QueriesAnswerNothing) {
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::Shake();  // no Input: dropped
    EXPECT_EQ(Input::Acceleration(), (Vec3{}));
}

}  // namespace
}  // namespace hoshi::platform
