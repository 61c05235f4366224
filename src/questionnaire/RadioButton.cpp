/*
 * Gives each built page a toggle group of its own and lets the player move on once an answer is
 * recorded.
 */
#include "questionnaire/RadioButton.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace hoshi::UIQuestionnaire {
namespace {

// Above any group a scene file would use.
int next_group = 1'000'000;

}  // namespace

void RadioButton::Describe(platform::TypeBuilder<RadioButton>& t) {
    t.base<OptionAnswers>();
    t.op("OnRadioButton", &RadioButton::OnRadioButton);
}

void RadioButton::Init(QuestionnairePage* page, const std::vector<std::string>& answers) {
    OptionAnswers::Init(page, answers);
    // The counter lasts as long as the program, so a page built again gets a new number: 1000000,
    // then 1000001.
    const int group = next_group++;
    std::vector<platform::Toggle*> toggles;
    Object()->CollectComponents(toggles, true);
    for (platform::Toggle* toggle : toggles) toggle->group = group;
}

void RadioButton::OnRadioButton(platform::SceneObject* toggle) {
    Record(toggle);
    // Tested after Record has run; one '1' anywhere in Data is enough, and nothing here turns the
    // button off.
    if (Data.find('1') != std::string::npos) NextButtonActive(true);
}

}  // namespace hoshi::UIQuestionnaire
