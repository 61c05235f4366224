#pragma once
#include <string>
#include <vector>

#include "platform/reflect/EventSlot.h"
#include "widgets/TextAnswerInput.h"

namespace hoshi {

// A text answer: the OK button's check invokes `clear` when the text is one of
// `answer_text`, `ng` otherwise; nothing before a first text arrived.
class Quest_Keyboard : public TextAnswerInput {
public:
    std::vector<std::string> answer_text;
    platform::EventSlot clear;
    platform::EventSlot ng;

    static void Describe(platform::TypeBuilder<Quest_Keyboard>& t);

    void TextCheck() override;
};

}  // namespace hoshi
