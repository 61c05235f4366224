/*
 * Gives the shared kana panel this stage's twenty kana and its sound name, leaving the behaviour
 * to KanaPanelInput.
 */
#include "stages/stage07/St07PassInput.h"

namespace hoshi {

St07PassInput::St07PassInput() : KanaPanelInput({{"ち", "く", "た", "ね", "ら", "み", "お", "う", "な", "む", "い", "げ", "の", "れ", "し", "が", "る", "え", "か", "つ"}, "tap"}) {}

void St07PassInput::Describe(platform::TypeBuilder<St07PassInput>& t) {
    t.base<KanaPanelInput>();
}

}  // namespace hoshi
