#pragma once

#include "stages/PressSequenceInput.h"

namespace hoshi {

// The song box in the gym's storeroom of stage 6: four buttons numbered 1 to 4 from the left
// (`push_btn` and `btncols` hold them in that order), four presses checked after each; 4, 3, 1,
// 2 opens it after half a second in its view. A wrong fourth press plays "error" and fires
// `ngevent`.
class BoxInputSt06 : public PressSequenceInput {
public:
    BoxInputSt06();
    static void Describe(platform::TypeBuilder<BoxInputSt06>& t);
};

}  // namespace hoshi
