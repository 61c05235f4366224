#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::UIQuestionnaire {

class QuestionnairePage;

// An answer widget of a question page (check boxes, radio buttons, a text field): it keeps
// the page's answer as text in `Data` and tells the panel when the page may be left.
class AnswerTypeBase : public platform::Component {
public:
    std::string Data;
    QuestionnairePage* parentobj = nullptr;

    static void Describe(platform::TypeBuilder<AnswerTypeBase>&) {}

    void IsActive(bool active);

protected:
    // Passes the page's readiness to its panel; nothing while the widget belongs to no page.
    void NextButtonActive(bool active);
};

}  // namespace hoshi::UIQuestionnaire
