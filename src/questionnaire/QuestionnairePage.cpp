/*
 * Turns a page made from the template into one question with one answer widget. The tag selects
 * the widget and sets the page's type, and Data later uses that type to pick the widget to read.
 * Widgets get a pointer back to the page, through which their readiness reaches the panel.
 */
#include "questionnaire/QuestionnairePage.h"

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "questionnaire/CheckBox.h"
#include "questionnaire/InputSpace.h"
#include "questionnaire/QuestionnaireText.h"
#include "questionnaire/RadioButton.h"

namespace hoshi::UIQuestionnaire {
namespace {

template <class Widget>
Widget* WidgetNamed(platform::SceneObject* page, const char* name) {
    // Both the child's name and its component type must match; otherwise the caller gets null.
    platform::SceneObject* holder = page->Child(name);
    Widget* widget = holder ? holder->GetComponent<Widget>() : nullptr;
    if (!widget) platform::Debug::LogError("QuestionnairePage: " + page->Path() + " has no child \"" + name +
                                           "\" with its answer widget; the page shows none");
    return widget;
}

}  // namespace

void QuestionnairePage::Describe(platform::TypeBuilder<QuestionnairePage>& t) {
    // "type" names the component in a scene file, so the field goes by another name there.
    t.field("page_type", &QuestionnairePage::type);
    t.field("question_label", &QuestionnairePage::question_label);
}

void QuestionnairePage::Init(QuestionnaireBase* parent, const std::string& tag, const std::string& question,
                             const std::vector<std::string>& answers) {
    parentobj = parent;
    // This tests the type the template came with, before the tag replaces it below. A template
    // left at the default FirstPage would keep its own question text.
    if (type != AnswerType::FirstPage && type != AnswerType::Transmission && type != AnswerType::LastPage &&
        question_label)
        question_label->text = question;
    if (tag == QuestionnaireText::kCheckBoxTag) {
        type = AnswerType::CheckBox;
        // The pointer stays null when the widget is missing, and Data then returns an empty
        // answer. Captions are set before the widget is activated.
        if ((checkbox = WidgetNamed<CheckBox>(Object(), "CheckBox"))) {
            checkbox->Init(this, answers);
            checkbox->IsActive(true);
        }
    } else if (tag == QuestionnaireText::kRadioButtonTag) {
        type = AnswerType::RadioButton;
        if ((radiobutton = WidgetNamed<RadioButton>(Object(), "RadioButton"))) {
            radiobutton->Init(this, answers);
            radiobutton->IsActive(true);
        }
    } else {
        type = AnswerType::InputSpace;
        if ((input = WidgetNamed<InputSpace>(Object(), "InputSpace"))) {
            input->Init(this);
            input->IsActive(true);
        }
    }
}

std::string QuestionnairePage::Data() const {
    switch (type) {
        case AnswerType::CheckBox: return checkbox ? checkbox->Data : "";
        case AnswerType::RadioButton: return radiobutton ? radiobutton->Data : "";
        case AnswerType::InputSpace: return input ? input->Data : "";
        // Fixed pages give an empty part, which DataCreate trims at both ends of the joined text.
        default: return "";
    }
}

void QuestionnairePage::IsActive(bool active) { Object()->SetActive(active); }

}  // namespace hoshi::UIQuestionnaire
