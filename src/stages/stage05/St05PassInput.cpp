/*
 * Passes KanaPanelInput twenty kana in a fixed order and leaves the input handling to it.
 */
#include "stages/stage05/St05PassInput.h"

namespace hoshi {

St05PassInput::St05PassInput() : KanaPanelInput({{"あ", "に", "う", "さ", "ど", "り", "い", "ひ", "げ", "な", "た", "ご", "も", "ん", "ぶ", "か", "の", "く", "ほ", "て"}, ""}) {}

void St05PassInput::Describe(platform::TypeBuilder<St05PassInput>& t) {
    t.base<KanaPanelInput>();
}

}  // namespace hoshi
