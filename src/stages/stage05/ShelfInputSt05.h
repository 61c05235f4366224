#pragma once

#include "stages/DialInput.h"

namespace hoshi {

// The lower drawer of the shelf in stage 5: four dials, 8 8 5 1.
class ShelfInputSt05 : public DialInput {
public:
    ShelfInputSt05();
    static void Describe(platform::TypeBuilder<ShelfInputSt05>& t);
};

}  // namespace hoshi
