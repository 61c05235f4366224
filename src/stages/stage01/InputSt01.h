#pragma once

#include "stages/DialInput.h"

namespace hoshi {

// The paper of stage 1: three symbols written with the pen, each tap writing the next one
// (cue "write"). Reading 3, 4, 2 on "item_pen_paper_zoom" ends the stage's puzzles; the scene
// binds Manager01.Stg01InputClear to `okevent`.
class InputSt01 : public DialInput {
public:
    InputSt01();
    static void Describe(platform::TypeBuilder<InputSt01>& t);
};

}  // namespace hoshi
