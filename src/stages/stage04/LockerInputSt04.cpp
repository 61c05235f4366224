/*
 * Gives the shared dial lock its view and the answer 1 5 9 7 4.
 */
#include "stages/stage04/LockerInputSt04.h"

namespace hoshi {

LockerInputSt04::LockerInputSt04() : DialInput({"UP_scr03_locker_input", {1, 5, 9, 7, 4}, "tap", "open_lock"}) {}

void LockerInputSt04::Describe(platform::TypeBuilder<LockerInputSt04>& t) {
    t.base<DialInput>();
}

}  // namespace hoshi
