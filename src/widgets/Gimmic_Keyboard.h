#pragma once
#include <string>
#include <vector>

#include "platform/reflect/EventSlot.h"
#include "widgets/TextAnswerInput.h"

namespace hoshi {

// A text answer with its own label: a right text invokes `clear`; a wrong one invokes
// `faild` and empties the label, the text and the field for a new try. With `faild` empty a
// wrong text does nothing at all.
class Gimmic_Keyboard : public TextAnswerInput {
public:
    platform::Label* input_label = nullptr;
    std::string init_text;
    std::vector<std::string> answer_text;
    platform::EventSlot clear;
    platform::EventSlot faild;

    static void Describe(platform::TypeBuilder<Gimmic_Keyboard>& t);

    // Opening the input: label, text and field emptied.
    void InitInput();
    void TextCheck() override;
};

}  // namespace hoshi
