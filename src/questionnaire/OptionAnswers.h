#pragma once
#include <string>
#include <utility>
#include <vector>

#include "questionnaire/AnswerTypeBase.h"

namespace hoshi::platform {
class Label;
class SceneObject;
}  // namespace hoshi::platform

namespace hoshi::UIQuestionnaire {

// What check boxes and radio buttons share: one toggle per option, each captioned by the
// label of the same index, and the "1"/"0" of every toggle touched so far, in the order they
// were first touched.
class OptionAnswers : public AnswerTypeBase {
public:
    std::vector<platform::Label*> answer_labels;
    std::vector<std::pair<std::string, std::string>> datas;  // toggle name → "1" or "0"

    static void Describe(platform::TypeBuilder<OptionAnswers>& t);

    // Captions option i with label i, as far as both go; a label left without an option is
    // hidden with its toggle, so no template caption is ever offered as an answer.
    void Init(QuestionnairePage* page, const std::vector<std::string>& answers);

protected:
    // Records the toggle's state and rebuilds `Data` ("1,0,1").
    void Record(platform::SceneObject* toggle);
};

}  // namespace hoshi::UIQuestionnaire
