#pragma once

#include "stages/KanaPanelInput.h"

namespace hoshi {

// The kana panel of stage 7 (`ui_input07_button`); an accepted title plays "tap".
class St07PassInput : public KanaPanelInput {
public:
    St07PassInput();
    static void Describe(platform::TypeBuilder<St07PassInput>& t);
};

}  // namespace hoshi
