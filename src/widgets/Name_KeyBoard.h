#pragma once
#include <string>

#include "platform/reflect/EventSlot.h"
#include "widgets/TextAnswerInput.h"

namespace hoshi {

// The player's name entry. The OK button stores the trimmed text under "キャラ名" (the name
// the dialogue puts where a line says "#C"), or "名無し" when nothing was ever entered, then
// invokes `Ok`. A text cleared to empty is a name too: the empty one.
class Name_KeyBoard : public TextAnswerInput {
public:
    static constexpr const char* kNameKey = "キャラ名";
    static constexpr const char* kNoName = "名無し";

    platform::Label* input_label = nullptr;
    std::string init_text;
    platform::EventSlot Ok;

    static void Describe(platform::TypeBuilder<Name_KeyBoard>& t);

    // Opening the input: the label emptied.
    void InitInput();
    void TextCheck() override;
};

}  // namespace hoshi
