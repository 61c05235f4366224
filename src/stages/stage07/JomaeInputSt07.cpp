/*
 * Configures PressSequenceInput for a five-press lock whose pressed buttons hide.
 */
#include "stages/stage07/JomaeInputSt07.h"

namespace hoshi {

JomaeInputSt07::JomaeInputSt07() : PressSequenceInput({.answers = {5, 4, 1, 5, 4}, .prefill = 0, .zoom_view = "UP_st7_jyomae_zoom", .first_number = 1,
                           .hide_pressed = true}) {}

void JomaeInputSt07::Describe(platform::TypeBuilder<JomaeInputSt07>& t) {
    t.base<PressSequenceInput>();
    // The scene knows this slot as "errorevent" although the member is ngevent; keep both names.
    t.field<platform::EventSlot>("errorevent", &JomaeInputSt07::ngevent);
    t.field<std::vector<platform::SceneObject*>>("push_btn", &JomaeInputSt07::push_btn);
}

}  // namespace hoshi
