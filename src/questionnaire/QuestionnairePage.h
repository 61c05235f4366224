#pragma once
#include <string>
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "questionnaire/AnswerType.h"

namespace hoshi::platform {
class Label;
}

namespace hoshi::UIQuestionnaire {

class CheckBox;
class InputSpace;
class QuestionnaireBase;
class RadioButton;

// One page of the questionnaire panel: the first page, a question page built from the page
// template, the sending page or the closing page. A question page shows its question and
// one answer widget, found among its children by the widget's kind ("CheckBox",
// "RadioButton", "InputSpace").
class QuestionnairePage : public platform::Component {
public:
    AnswerType type = AnswerType::FirstPage;
    platform::Label* question_label = nullptr;
    QuestionnaireBase* parentobj = nullptr;
    CheckBox* checkbox = nullptr;
    RadioButton* radiobutton = nullptr;
    InputSpace* input = nullptr;

    static void Describe(platform::TypeBuilder<QuestionnairePage>& t);

    // A fixed page: only its panel is set.
    void Init(QuestionnaireBase* parent) { parentobj = parent; }
    // A question page: "チェックボックス" makes check boxes, "ラジオボタン" radio buttons, any other
    // tag a text field. A page whose template lacks that widget is logged and shows none.
    void Init(QuestionnaireBase* parent, const std::string& tag, const std::string& question,
              const std::vector<std::string>& answers);
    // The answer of the page's widget; empty for pages without one.
    std::string Data() const;
    void IsActive(bool active);
};

}  // namespace hoshi::UIQuestionnaire
