#pragma once

#include "stages/DialInput.h"

namespace hoshi {

// The padlock of the entrance door in stage 2: three number dials (cue "tap" on each turn),
// opening with "open_lock" when they read 6, 3, 9 on "UP_scr01_door_lock". The scene binds
// Manager02.NankinInputCleaar to `okevent`.
class InputSt02 : public DialInput {
public:
    InputSt02();
    static void Describe(platform::TypeBuilder<InputSt02>& t);
};

}  // namespace hoshi
