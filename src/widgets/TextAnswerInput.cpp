/*
 * Keeps the latest text for the derived inputs, whether code passes it or the bound field supplies
 * it. Both ways go through TextInput, which trims and stores it.
 */
#include "widgets/TextAnswerInput.h"

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "widgets/AnswerText.h"

namespace hoshi {

void TextAnswerInput::Describe(platform::TypeBuilder<TextAnswerInput>& t) {
    t.field("input", &TextAnswerInput::input);
    t.op("TextInput", &TextAnswerInput::TextFromField);
    // TextCheck is virtual, so the pointer registered here reaches the derived class's check.
    t.op("TextCheck", &TextAnswerInput::TextCheck);
}

void TextAnswerInput::TextInput(const std::string& text) { input_text = TrimAnswer(text); }

void TextAnswerInput::TextFromField() {
    if (!input) {
        platform::Debug::LogWarning(TypeName() + " " + Object()->Path() + ": TextInput without an input field; ignored");
        return;
    }
    TextInput(input->value);
}

void TextAnswerInput::ClearAll(platform::Label* label) {
    // The field first: emptying it reports the empty text back through TextInput.
    if (input) input->SetValue("");
    SetLabel(label, "");
    // Unset last, or the empty text reported by the field would leave an empty string here instead
    // of no value.
    input_text.reset();
}

void TextAnswerInput::SetLabel(platform::Label* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace hoshi
