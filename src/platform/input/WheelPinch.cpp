/*
 * Turns wheel notches into finger samples for Input, keeping the pair centred where the pinch
 * began until it is lifted.
 */
#include "platform/input/WheelPinch.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace hoshi::platform {
namespace {

void Place(Input& input, Vec2 at, float gap) { input.QueueFingers({at.x - gap / 2, at.y}, {at.x + gap / 2, at.y}); }

}  // namespace

void WheelPinch::Turn(Vec2 at, int notches) {
    if (!down_) {
        down_ = true;
        at_ = at;
        gap_ = kStartGap;
        // The touches begin 200 apart and the sample queued below moves them a frame later: one
        // notch up makes it 250.
        Place(input_, at_, gap_);
    }
    gap_ = std::max(kMinGap, gap_ + static_cast<float>(notches) * kStep);
    Place(input_, at_, gap_);
}

void WheelPinch::Lift() {
    if (!down_) return;
    down_ = false;
    input_.QueueLiftFingers();
}

}  // namespace hoshi::platform
