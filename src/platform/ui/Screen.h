#pragma once
#include "platform/core/Math.h"

namespace hoshi::platform {

// Facts about the device screen that layout needs, set by the platform layer (or a test).
// The safe-area inset is how far, in virtual pixels, the top of the safe area sits below the
// top of the virtual screen (a notch or a status bar); anchors to the screen's top edge keep
// clear of it.
struct Screen {
    static inline float safe_area_top = 0;

    static void Reset() { safe_area_top = 0; }
};

}  // namespace hoshi::platform
