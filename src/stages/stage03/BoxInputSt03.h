#pragma once

#include "stages/ConfirmSequenceInput.h"

namespace hoshi {

// The box from under the hatch in stage 3: three presses, then the confirm button. 1, 2, 3 opens
// it; a wrong try fires `ngevent` and plays "error". On "UP_scr02_box2".
class BoxInputSt03 : public ConfirmSequenceInput {
public:
    BoxInputSt03();
    static void Describe(platform::TypeBuilder<BoxInputSt03>& t);
};

}  // namespace hoshi
