/*
 * Configures PressSequenceInput for a four-press lock and registers its inherited members under
 * this class.
 */
#include "stages/stage06/BoxInputSt06.h"

namespace hoshi {

BoxInputSt06::BoxInputSt06() : PressSequenceInput({.answers = {4, 3, 1, 2}, .prefill = 1, .zoom_view = "UP_st6_up_uta_box2_input",
                                                   .first_number = 1, .error_cue = "error"}) {}

void BoxInputSt06::Describe(platform::TypeBuilder<BoxInputSt06>& t) {
    t.base<PressSequenceInput>();
    // The slot is inherited, but is registered here under its own name.
    t.field<platform::EventSlot>("ngevent", &BoxInputSt06::ngevent);
    t.field<std::vector<platform::SceneObject*>>("push_btn", &BoxInputSt06::push_btn);
}

}  // namespace hoshi
