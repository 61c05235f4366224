#pragma once
#include <optional>
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class InputField;
class Label;
}  // namespace hoshi::platform

namespace hoshi {

// What the text answer inputs share: the text last received from the toolkit's text field,
// trimmed (see TrimAnswer), and the check the OK button calls.
//
// The field's change slot carries no text, so content binds it to the operation
// "TextInput", which takes the text from `input`; code passes a text to TextInput directly.
// `input_text` is unset until a first text arrives, which is how the name entry tells
// "nothing entered" from "cleared to empty".
class TextAnswerInput : public platform::Component {
public:
    platform::InputField* input = nullptr;

    static void Describe(platform::TypeBuilder<TextAnswerInput>& t);

    void TextInput(const std::string& text);
    virtual void TextCheck() = 0;

    const std::optional<std::string>& InputText() const { return input_text; }

protected:
    // Clears the label, the received text and the field (ready for a new try).
    void ClearAll(platform::Label* label);
    static void SetLabel(platform::Label* label, const std::string& text);

    std::optional<std::string> input_text;

private:
    void TextFromField();
};

}  // namespace hoshi
