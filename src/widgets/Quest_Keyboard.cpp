/*
 * Judges the text held by the base class against a list of accepted answers and reports the
 * verdict through one of two event slots.
 */
#include "widgets/Quest_Keyboard.h"

#include "widgets/AnswerText.h"

namespace hoshi {

void Quest_Keyboard::Describe(platform::TypeBuilder<Quest_Keyboard>& t) {
    t.base<TextAnswerInput>();
    t.field("answer_text", &Quest_Keyboard::answer_text);
    t.field("clear", &Quest_Keyboard::clear);
    t.field("ng", &Quest_Keyboard::ng);
}

void Quest_Keyboard::TextCheck() {
    if (!input_text) return;
    if (MatchesAnswer(answer_text, TrimAnswer(*input_text)))
        clear.Invoke();
    else
        ng.Invoke();
}

}  // namespace hoshi
