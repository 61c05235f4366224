/*
 * Sets up the inherited press-sequence check for stage 8 purely through constructor values, and
 * registers the button list for scene data as "btns".
 */
#include "stages/stage08/ScreenInputSt08.h"

namespace hoshi {

ScreenInputSt08::ScreenInputSt08() : PressSequenceInput({.answers = {5, 2, 5}, .stored_offset = 1, .close_dialogue = true, .release_after_check = 0}) {}

void ScreenInputSt08::Describe(platform::TypeBuilder<ScreenInputSt08>& t) {
    t.base<PressSequenceInput>();
    t.field<std::vector<platform::SceneObject*>>("btns", &ScreenInputSt08::push_btn);
}

}  // namespace hoshi
