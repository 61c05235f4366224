#pragma once

#include "stages/DialInput.h"

namespace hoshi {

// The locker of stage 4: five dials, 1 5 9 7 4.
class LockerInputSt04 : public DialInput {
public:
    LockerInputSt04();
    static void Describe(platform::TypeBuilder<LockerInputSt04>& t);
};

}  // namespace hoshi
