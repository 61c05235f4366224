#pragma once
#include "questionnaire/OptionAnswers.h"

namespace hoshi::UIQuestionnaire {

// Options any number of which may be ticked; the page may be left while one is.
class CheckBox : public OptionAnswers {
public:
    static void Describe(platform::TypeBuilder<CheckBox>& t);

    // Bound to each toggle's change.
    void OnCheckBox(platform::SceneObject* toggle);
};

}  // namespace hoshi::UIQuestionnaire
