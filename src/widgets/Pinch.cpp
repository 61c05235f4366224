/*
 * Measures a two-finger gesture against the distance saved when a finger last came down, and
 * leaves the result in zoom_value for others to read.
 */
#include "widgets/Pinch.h"

#include <cmath>

#include "platform/input/Input.h"

namespace hoshi {

using platform::Touch;
using platform::TouchPhase;

namespace {

float Distance(const Touch& a, const Touch& b) {
    const platform::Vec2 d = a.position - b.position;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

void Pinch::Describe(platform::TypeBuilder<Pinch>& t) { t.field("pinch_target", &Pinch::pinch_target); }

void Pinch::Update() {
    const auto& touches = platform::Input::Touches();
    // With fewer than two touches, zoom_value keeps its last value.
    if (touches.size() < 2) return;
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    // Either finger coming down sets a new base distance, so later movement is measured from
    // there.
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
        backdist = Distance(a, b);
    } else if (a.phase == TouchPhase::Moved && b.phase == TouchPhase::Moved) {
        const float d = (backdist - Distance(a, b)) / kZoomSpeed;
        // The sign is turned so that spreading is positive: from 200 to 450 pixels, d = (200 -
        // 450) / 500 = -0.5 and zoom_value becomes 0.5.
        zoom_value = d <= -1 ? 1 : d >= 1 ? -1 : -d;
    } else if (a.phase == TouchPhase::Ended || b.phase == TouchPhase::Ended) {
        zoom_value = 0;
    }
}

}  // namespace hoshi
