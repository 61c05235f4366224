#pragma once
#include "platform/core/Math.h"

namespace hoshi::platform {

class Input;

// The desktop's pinch: with the modifier held, each notch of the wheel moves two fingers,
// placed side by side around the pointer, apart (wheel up) or together (wheel down);
// letting the modifier go lifts them. The fingers start kStartGap apart and move kStep per
// notch, never closer than kMinGap.
class WheelPinch {
public:
    static constexpr float kStartGap = 200;
    static constexpr float kStep = 50;
    static constexpr float kMinGap = 20;

    explicit WheelPinch(Input& input) : input_(input) {}

    void Turn(Vec2 at, int notches);
    void Lift();

private:
    Input& input_;
    bool down_ = false;
    Vec2 at_;
    float gap_ = kStartGap;
};

}  // namespace hoshi::platform
