#pragma once
#include <string>
#include <vector>

#include "platform/reflect/EventSlot.h"
#include "widgets/TextAnswerInput.h"

namespace hoshi {

// A text answer with two right outcomes: a text of `answer_textA` invokes `clearA`, else one
// of `answer_textB` invokes `clearB`; anything else invokes `faild` (when set) and puts the
// prompt `init_text` back into the label.
class Gimmic_Keyboard_St07 : public TextAnswerInput {
public:
    platform::Label* input_label = nullptr;
    std::string init_text;
    std::vector<std::string> answer_textA;
    std::vector<std::string> answer_textB;
    platform::EventSlot clearA;
    platform::EventSlot clearB;
    platform::EventSlot faild;

    static void Describe(platform::TypeBuilder<Gimmic_Keyboard_St07>& t);

    // Opening the input: the label emptied.
    void InitInput();
    void TextCheck() override;
};

}  // namespace hoshi
