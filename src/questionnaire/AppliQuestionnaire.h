#pragma once
#include "platform/routine/Routine.h"
#include "questionnaire/QuestionnaireBase.h"

namespace hoshi::UIQuestionnaire {

// The game's questionnaire panel: the operations its buttons call.
class AppliQuestionnaire : public QuestionnaireBase {
public:
    static void Describe(platform::TypeBuilder<AppliQuestionnaire>& t);

    void OnAnswer() { AnswerButton(); }
    void OnNoAnswer() { NoAnswerButton(); }
    void OnLaterAnswer() { LaterAnswerButton(); }
    void OnClose() { LaterAnswerButton(); }
    // The send button: the answers are logged and, a frame later, the closing page shows.
    platform::Routine OnTransmission();
};

}  // namespace hoshi::UIQuestionnaire
