/*
 * Sets DialInput up with this padlock's constants; the base does the rest.
 */
#include "stages/stage02/InputSt02.h"

namespace hoshi {

InputSt02::InputSt02() : DialInput({"UP_scr01_door_lock", {6, 3, 9}, "tap", "open_lock"}) {}

void InputSt02::Describe(platform::TypeBuilder<InputSt02>& t) { t.base<DialInput>(); }

}  // namespace hoshi
