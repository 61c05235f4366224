#pragma once

#include "stages/PressSequenceInput.h"

namespace hoshi {

// The three-press lock of stage 8: buttons 0 to 4, each stored as its number plus 1; 5, 2, 5 (buttons
// 4, 1, 4) opens it at once. A wrong third press discards every press, silently.
class ScreenInputSt08 : public PressSequenceInput {
public:
    ScreenInputSt08();
    static void Describe(platform::TypeBuilder<ScreenInputSt08>& t);
};

}  // namespace hoshi
