#pragma once

#include "stages/KanaPanelInput.h"

namespace hoshi {

// The kana panel of stage 5 (`ui_input_button`).
class St05PassInput : public KanaPanelInput {
public:
    St05PassInput();
    static void Describe(platform::TypeBuilder<St05PassInput>& t);
};

}  // namespace hoshi
