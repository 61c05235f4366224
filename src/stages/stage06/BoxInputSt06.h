#pragma once

#include "stages/PressSequenceInput.h"

namespace hoshi {

// The box in the gym of stage 6: four presses, checked after each (the buttons pass their own numbers); 4,
// 3, 1, 2 opens it after half a second in its view. A wrong fourth press plays "error" and fires
// `ngevent`.
class BoxInputSt06 : public PressSequenceInput {
public:
    BoxInputSt06();
    static void Describe(platform::TypeBuilder<BoxInputSt06>& t);
};

}  // namespace hoshi
