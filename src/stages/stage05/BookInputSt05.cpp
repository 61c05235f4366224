/*
 * Passes a fixed six-press answer to the shared base class, which handles the input.
 */
#include "stages/stage05/BookInputSt05.h"

namespace hoshi {

BookInputSt05::BookInputSt05() : ConfirmSequenceInput({.answers = {1, 0, 1, 1, 0, 1}}) {}

void BookInputSt05::Describe(platform::TypeBuilder<BookInputSt05>& t) {
    t.base<ConfirmSequenceInput>();
}

}  // namespace hoshi
