#pragma once

#include "stages/DialInput.h"

namespace hoshi {

// The box on screen 8 of stage 8: four dials, 2 3 4 6.
class BoxInputSt08 : public DialInput {
public:
    BoxInputSt08();
    static void Describe(platform::TypeBuilder<BoxInputSt08>& t);
};

}  // namespace hoshi
