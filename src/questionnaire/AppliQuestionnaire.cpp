/*
 * Binds the panel's buttons to the shared questionnaire operations and runs the send step as a
 * routine.
 */
#include "questionnaire/AppliQuestionnaire.h"

#include "platform/log/Debug.h"

namespace hoshi::UIQuestionnaire {

void AppliQuestionnaire::Describe(platform::TypeBuilder<AppliQuestionnaire>& t) {
    t.base<QuestionnaireBase>();
    t.op("OnAnswer", &AppliQuestionnaire::OnAnswer);
    t.op("OnNoAnswer", &AppliQuestionnaire::OnNoAnswer);
    t.op("OnLaterAnswer", &AppliQuestionnaire::OnLaterAnswer);
    t.op("OnClose", &AppliQuestionnaire::OnClose);
    t.op("OnTransmission", &AppliQuestionnaire::OnTransmission);
}

platform::Routine AppliQuestionnaire::OnTransmission() {
    const std::string data = DataCreate();
    platform::Debug::Log("Data--->" + data);
    // DataCreate has just switched to the sending page, so this wait leaves it up until the next
    // frame.
    co_await platform::NextFrame{};
    TransmissionEnd();
}

}  // namespace hoshi::UIQuestionnaire
