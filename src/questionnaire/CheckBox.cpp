/*
 * Records the changed toggle, then reports the page as ready while at least one recorded option is
 * "1".
 */
#include "questionnaire/CheckBox.h"

namespace hoshi::UIQuestionnaire {

void CheckBox::Describe(platform::TypeBuilder<CheckBox>& t) {
    t.base<OptionAnswers>();
    t.op("OnCheckBox", &CheckBox::OnCheckBox);
}

void CheckBox::OnCheckBox(platform::SceneObject* toggle) {
    Record(toggle);
    NextButtonActive(Data.find('1') != std::string::npos);
}

}  // namespace hoshi::UIQuestionnaire
