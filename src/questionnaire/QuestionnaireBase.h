#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "questionnaire/LineData.h"

namespace hoshi::platform {
class Label;
class SceneObject;
}  // namespace hoshi::platform

namespace hoshi::UIQuestionnaire {

class QuestionnairePage;

// The in-app questionnaire panel. Its questions come from the fallback server's
// "fighter/questionnaire.txt", downloaded on the panel's first frame (see QuestionnaireText
// for the file); one page per question is built from the page template, a prefab, between
// the scene's fixed pages. The panel body is the component's first child, and the body's
// first child holds the pages, shown in the order of their names: the first page sorts
// before "Page02" (the first question page) and the sending and closing pages after the last
// question page.
//
// Preference "アンケート" = 1 once the player finished or declined: the panel is then never
// downloaded or shown again. Postponing only hides it. The answers are joined into one
// string that is written to the log ("Data--->") and sent nowhere.
//
// `entry_button` is what the scene offers the player to open the panel: it is shown once a
// usable questionnaire has arrived and hidden for good when it is finished or declined.
class QuestionnaireBase : public platform::Component {
public:
    static constexpr const char* kFilePath = "fighter/questionnaire.txt";

    std::vector<QuestionnairePage*> fixed_page;
    platform::Label* title_label = nullptr;
    platform::Label* subtitle_label = nullptr;
    std::vector<platform::Label*> wording_label;  // [0] the first page's words, [1] the closing page's
    std::vector<platform::SceneObject*> buttons;  // [0] back, [1] next (its parent is the row), [2] send
    std::string page_template;                    // prefab name of a question page
    platform::SceneObject* entry_button = nullptr;

    bool IsFlag = false;
    bool IsCreate = false;
    std::vector<QuestionnairePage*> page_list;
    std::vector<LineData> textdata;
    std::vector<std::string> answer_page;  // "01", "02", … of the pages answered
    int max_page = 0;
    int page_number = 0;

    static void Describe(platform::TypeBuilder<QuestionnaireBase>& t);

    void Awake() override;
    platform::Routine StartAsync() override;

    // Shows or hides the panel body; it stays hidden while the questionnaire is finished,
    // declined or not (yet) usable.
    void IsActive(bool active);
    void AnswerButton();
    void NoAnswerButton();
    void LaterAnswerButton();
    // "Next" or "Back"; any other name does nothing.
    void OnPageButton(const std::string& name);
    // Told by the answer widgets whether the shown page may be left.
    void NextButtonActive(bool active);
    // The answers joined with "&" (outer "&" trimmed), and the sending page shown.
    std::string DataCreate();
    void TransmissionEnd();
    // The first stored line with that tag; null when there is none.
    const LineData* GetLineData(std::string_view tag) const;

    // Reads a downloaded questionnaire and builds its pages (the download's second half).
    void Build(std::string_view text);

    platform::Label* TitleLabel() const { return title_label; }
    platform::Label* FirstWordingLabel() const { return WordingLabel(0); }
    platform::Label* LastWordingLabel() const { return WordingLabel(1); }
    bool IsTitleLabelActive() const;
    void IsTitleLabelActive(bool active);
    bool IsButtonActive() const;
    void IsButtonActive(bool active);
    bool IsBackButtonActive() const { return IsButton(0); }
    void IsBackButtonActive(bool active) { ShowButton(0, active); }
    bool IsNextButtonActive() const { return IsButton(1); }
    void IsNextButtonActive(bool active) { ShowButton(1, active); }
    bool IsTransmissionActive() const { return IsButton(2); }
    void IsTransmissionActive(bool active) { ShowButton(2, active); }
    bool IsBodyShown() const;

protected:
    void NextPage();
    void BackPage();

private:
    platform::Label* WordingLabel(std::size_t i) const { return i < wording_label.size() ? wording_label[i] : nullptr; }
    bool IsButton(std::size_t i) const;
    void ShowButton(std::size_t i, bool shown);
    void ShowPage(int index, bool shown);
    void Finish();

    platform::SceneObject* body_ = nullptr;
};

}  // namespace hoshi::UIQuestionnaire
