/*
 * Copies the text field's value into the page's answer and reports whether any text is left.
 */
#include "questionnaire/InputSpace.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"

namespace hoshi::UIQuestionnaire {

void InputSpace::Describe(platform::TypeBuilder<InputSpace>& t) {
    t.base<AnswerTypeBase>();
    t.op("OnChenged", &InputSpace::OnChenged);
}

void InputSpace::OnChenged(platform::SceneObject* input) {
    auto* field = input ? input->GetComponent<platform::InputField>() : nullptr;
    if (!field) return;
    Data = field->value;
    // Text made of line feeds alone becomes empty here and is reported as not ready.
    std::erase(Data, '\n');
    NextButtonActive(!Data.empty());
}

}  // namespace hoshi::UIQuestionnaire
