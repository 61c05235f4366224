/*
 * Sets up the shared confirm-sequence lock with the answer 1, 2, 3 and loud failure.
 */
#include "stages/stage03/BoxInputSt03.h"

namespace hoshi {

BoxInputSt03::BoxInputSt03() : ConfirmSequenceInput({.answers = {1, 2, 3}, .loud_failure = true}) {}

void BoxInputSt03::Describe(platform::TypeBuilder<BoxInputSt03>& t) {
    t.base<ConfirmSequenceInput>();
}

}  // namespace hoshi
