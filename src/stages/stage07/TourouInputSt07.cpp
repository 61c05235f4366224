/*
 * Configures DialInput with the lantern's view, code and sound names, and sets its optional last
 * switch.
 */
#include "stages/stage07/TourouInputSt07.h"

namespace hoshi {

TourouInputSt07::TourouInputSt07() : DialInput({"UP_st7_up_tourou_input", {3, 6, 1, 7}, "tap", "open_lock", true}) {}

void TourouInputSt07::Describe(platform::TypeBuilder<TourouInputSt07>& t) {
    t.base<DialInput>();
}

}  // namespace hoshi
