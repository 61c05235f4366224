#pragma once
#include "questionnaire/AnswerTypeBase.h"

namespace hoshi::UIQuestionnaire {

// A free-text answer; the page may be left once something is typed.
class InputSpace : public AnswerTypeBase {
public:
    static void Describe(platform::TypeBuilder<InputSpace>& t);

    void Init(QuestionnairePage* page) { parentobj = page; }
    // Bound to the text field's change: `Data` is its text without line feeds.
    void OnChenged(platform::SceneObject* input);
};

}  // namespace hoshi::UIQuestionnaire
