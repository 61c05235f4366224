/*
 * Configures DialInput with its constants and adds no behaviour of its own.
 */
#include "stages/stage01/InputSt01.h"

namespace hoshi {

InputSt01::InputSt01() : DialInput({"item_pen_paper_zoom", {3, 4, 2}, "write", ""}) {}

void InputSt01::Describe(platform::TypeBuilder<InputSt01>& t) { t.base<DialInput>(); }

}  // namespace hoshi
