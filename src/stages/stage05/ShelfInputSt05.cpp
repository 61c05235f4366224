/*
 * Hands DialInput the view name, the four answer digits and two further strings.
 */
#include "stages/stage05/ShelfInputSt05.h"

namespace hoshi {

ShelfInputSt05::ShelfInputSt05() : DialInput({"UP_scr04_tanainput", {8, 8, 5, 1}, "tap", "open_lock"}) {}

void ShelfInputSt05::Describe(platform::TypeBuilder<ShelfInputSt05>& t) {
    t.base<DialInput>();
}

}  // namespace hoshi
