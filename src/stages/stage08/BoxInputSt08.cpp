/*
 * Hands DialInput the box's view, code and sounds, leaving the optional last setting out.
 */
#include "stages/stage08/BoxInputSt08.h"

namespace hoshi {

BoxInputSt08::BoxInputSt08() : DialInput({"UP_st8_last_box_input", {2, 3, 4, 6}, "tap", "open_lock"}) {}

void BoxInputSt08::Describe(platform::TypeBuilder<BoxInputSt08>& t) {
    t.base<DialInput>();
}

}  // namespace hoshi
