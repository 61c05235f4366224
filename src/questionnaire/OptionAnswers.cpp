/*
 * Fits a fixed set of labels to a question's options and keeps the toggles' states as the page's
 * answer text. Init prepares the captions; Record then updates the states and the joined text.
 */
#include "questionnaire/OptionAnswers.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace hoshi::UIQuestionnaire {

void OptionAnswers::Describe(platform::TypeBuilder<OptionAnswers>& t) {
    t.base<AnswerTypeBase>();
    t.field("answer_labels", &OptionAnswers::answer_labels);
}

void OptionAnswers::Init(QuestionnairePage* page, const std::vector<std::string>& answers) {
    parentobj = page;
    for (std::size_t i = 0; i < answer_labels.size(); ++i) {
        platform::Label* label = answer_labels[i];
        if (!label) continue;
        if (i < answers.size()) {
            label->text = answers[i];
            continue;
        }
        platform::SceneObject* holder = label->Object();
        // The toggle may sit on the label's own object or on its parent. The parent is hidden only
        // when it has a toggle and the label's object has none.
        if (!holder->GetComponent<platform::Toggle>() && holder->Parent() &&
            holder->Parent()->GetComponent<platform::Toggle>())
            holder = holder->Parent();
        holder->SetActive(false);
    }
}

void OptionAnswers::Record(platform::SceneObject* toggle) {
    auto* state = toggle ? toggle->GetComponent<platform::Toggle>() : nullptr;
    if (!state) return;
    const std::string value = state->value ? "1" : "0";
    // Entries are matched by toggle name and keep their first position: B on, A on, then B off
    // gives "0,1".
    auto known = std::find_if(datas.begin(), datas.end(), [&](const auto& d) { return d.first == toggle->Name(); });
    if (known == datas.end())
        datas.emplace_back(toggle->Name(), value);
    else
        known->second = value;
    Data.clear();
    for (const auto& d : datas) Data += (Data.empty() ? "" : ",") + d.second;
}

}  // namespace hoshi::UIQuestionnaire
