/*
 * Sorts one typed text into two accepted outcomes or a failure, and invokes at most one slot per
 * check. The text comes from TextAnswerInput and is trimmed in place before it is compared.
 */
#include "widgets/Gimmic_Keyboard_St07.h"

#include "platform/ui/Label.h"
#include "widgets/AnswerText.h"

namespace hoshi {

void Gimmic_Keyboard_St07::Describe(platform::TypeBuilder<Gimmic_Keyboard_St07>& t) {
    t.base<TextAnswerInput>();
    t.field("input_label", &Gimmic_Keyboard_St07::input_label);
    t.field("init_text", &Gimmic_Keyboard_St07::init_text);
    t.field("answer_textA", &Gimmic_Keyboard_St07::answer_textA);
    t.field("answer_textB", &Gimmic_Keyboard_St07::answer_textB);
    t.field("clearA", &Gimmic_Keyboard_St07::clearA);
    t.field("clearB", &Gimmic_Keyboard_St07::clearB);
    t.field("faild", &Gimmic_Keyboard_St07::faild);
    t.op("InitInput", &Gimmic_Keyboard_St07::InitInput);
}

void Gimmic_Keyboard_St07::InitInput() { SetLabel(input_label, ""); }

void Gimmic_Keyboard_St07::TextCheck() {
    if (input_text) input_text = TrimAnswer(*input_text);
    // An unset text becomes empty here, but both branches also test input_text itself, so it
    // cannot match an empty answer.
    const std::string text = input_text.value_or("");
    if (input_text && MatchesAnswer(answer_textA, text)) {
        clearA.Invoke();
    } else if (input_text && MatchesAnswer(answer_textB, text)) {
        // Reached just when the first list did not match, so a text present in both lists invokes
        // clearA alone.
        clearB.Invoke();
    } else if (!faild.Empty()) {
        faild.Invoke();
        // Written after the slot has run, so the prompt replaces any label text set by what faild
        // invokes.
        SetLabel(input_label, init_text);
    }
}

}  // namespace hoshi
