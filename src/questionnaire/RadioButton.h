#pragma once
#include "questionnaire/OptionAnswers.h"

namespace hoshi::UIQuestionnaire {

// Options of which one is chosen. Each page's toggles get a radio group of their own when
// the page is built, since every page comes from the same template and groups are
// scene-wide: a choice on one page must not clear another page's.
class RadioButton : public OptionAnswers {
public:
    static void Describe(platform::TypeBuilder<RadioButton>& t);

    void Init(QuestionnairePage* page, const std::vector<std::string>& answers);
    // Bound to each toggle's change.
    void OnRadioButton(platform::SceneObject* toggle);
};

}  // namespace hoshi::UIQuestionnaire
