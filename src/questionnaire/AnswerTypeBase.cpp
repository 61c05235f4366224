/*
 * Forwards an answer widget's readiness through its page to the questionnaire panel, and drops it
 * when either link is null.
 */
#include "questionnaire/AnswerTypeBase.h"

#include "platform/scene/SceneObject.h"
#include "questionnaire/QuestionnaireBase.h"
#include "questionnaire/QuestionnairePage.h"

namespace hoshi::UIQuestionnaire {

void AnswerTypeBase::IsActive(bool active) { Object()->SetActive(active); }

void AnswerTypeBase::NextButtonActive(bool active) {
    if (parentobj && parentobj->parentobj) parentobj->parentobj->NextButtonActive(active);
}

}  // namespace hoshi::UIQuestionnaire
