#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "support/InputScene.h"

namespace hoshi::platform {
namespace {

class InputFingersTest : public ::testing::Test {
protected:
    test::InputScene s;
    Input input;

    InputFingersTest() { s.engine.AddSystem(&input); }
    ~InputFingersTest() override { s.engine.RemoveSystem(&input); }
    void Frame() { s.engine.StepFixed(); }
};

// The pinch's two fingers: one queued pair a frame, begun, then moved, then lifted (listed as
// ended for one frame), beside the pointer's own touch, which keeps its identity.
TEST_F(InputFingersTest, TwoFingersBeginMoveAndLiftBesideThePointer) {
    input.Press({0, 300});
    Frame();
    input.QueueFingers({-100, 0}, {100, 0});
    input.QueueFingers({-150, 0}, {100, 0});
    input.QueueFingers({-200, 0}, {150, 0});
    input.QueueLiftFingers();
    Frame();
    ASSERT_EQ(Input::TouchCount(), 3);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).delta, (Vec2{-50, 0}));
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Stationary) << "a finger that did not move";
    input.Move({0, 250});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved) << "the pointer's touch is still its own";
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{0, 250}));
    EXPECT_EQ(Input::GetTouch(2).position, (Vec2{150, 0}));
    Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputFingersTest, ATiltIsOneFrameOneWay) {
    input.QueueTilt(-2);
    Frame();
    EXPECT_EQ(Input::Acceleration().x, -2);
    Frame();
    EXPECT_EQ(Input::Acceleration().x, 0);
}

}  // namespace
}  // namespace hoshi::platform
