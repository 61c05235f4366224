#pragma once

#include "stages/ConfirmSequenceInput.h"

namespace hoshi {

// The locked book of stage 5: six presses on two buttons, then the confirm button; 1, 0, 1, 1,
// 0, 1 opens it. A wrong try only clears. On "UP_scr04_st5_up_book_t2".
class BookInputSt05 : public ConfirmSequenceInput {
public:
    BookInputSt05();
    static void Describe(platform::TypeBuilder<BookInputSt05>& t);
};

}  // namespace hoshi
