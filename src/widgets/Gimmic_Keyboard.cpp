/*
 * Checks the typed text against one answer list and invokes the slot for the outcome; the text
 * itself and the means of clearing it come from TextAnswerInput.
 */
#include "widgets/Gimmic_Keyboard.h"

#include "platform/ui/Label.h"
#include "widgets/AnswerText.h"

namespace hoshi {

void Gimmic_Keyboard::Describe(platform::TypeBuilder<Gimmic_Keyboard>& t) {
    t.base<TextAnswerInput>();
    t.field("input_label", &Gimmic_Keyboard::input_label);
    t.field("init_text", &Gimmic_Keyboard::init_text);
    t.field("answer_text", &Gimmic_Keyboard::answer_text);
    t.field("clear", &Gimmic_Keyboard::clear);
    t.field("faild", &Gimmic_Keyboard::faild);
    t.op("InitInput", &Gimmic_Keyboard::InitInput);
}

void Gimmic_Keyboard::InitInput() { ClearAll(input_label); }

void Gimmic_Keyboard::TextCheck() {
    // The trimmed text is written back, so it stays trimmed whatever the outcome. An unset text
    // counts as wrong even if the list holds an empty answer.
    if (input_text) input_text = TrimAnswer(*input_text);
    if (input_text && MatchesAnswer(answer_text, *input_text)) {
        clear.Invoke();
        return;
    }
    if (faild.Empty()) return;
    faild.Invoke();
    // Clearing comes after the slot, so whatever faild invokes runs while the rejected text is
    // still in input_text.
    ClearAll(input_label);
}

}  // namespace hoshi
