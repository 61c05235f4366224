#pragma once
#include <algorithm>

namespace hoshi {

// How far a timed fade has come, 0..1. A fade of no length (or a negative one, from data) is
// already at its end: the fades divide by their interval, and 0/0 would leave the picture
// with no alpha at all rather than at its end.
inline float FadeProgress(float elapsed, float interval) {
    if (interval <= 0) return 1;
    return std::clamp(elapsed / interval, 0.0f, 1.0f);
}

}  // namespace hoshi
