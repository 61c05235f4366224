#pragma once

#include "stages/PressSequenceInput.h"

namespace hoshi {

// The shrine door's lock in stage 7: five presses on buttons numbered 1 to 5 (a pressed one hides
// for a moment), checked after each; 5, 4, 1, 5, 4 opens it after half a second in its view. A
// wrong fifth press fires `errorevent`.
class JomaeInputSt07 : public PressSequenceInput {
public:
    JomaeInputSt07();
    static void Describe(platform::TypeBuilder<JomaeInputSt07>& t);
};

}  // namespace hoshi
