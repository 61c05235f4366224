/*
 * Runs the questionnaire from download to closing page. StartAsync fetches the text and Build
 * turns it into pages, sorted into page_list as the first page, the questions, the sending page
 * and the closing page. That order is relied on throughout: index 0 is the first page, 1 to
 * max_page are questions, and the last two are found from the end. The page buttons move
 * page_number, answer widgets report through NextButtonActive, and sending calls DataCreate before
 * TransmissionEnd. IsFlag and IsCreate together decide whether the body may be shown.
 */
#include "questionnaire/QuestionnaireBase.h"

#include <algorithm>
#include <cstdio>

#include "core/PrefKeys.h"
#include "engine/frame/Constans.h"
#include "engine/frame/Shown.h"
#include "platform/frame/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "questionnaire/QuestionnairePage.h"
#include "questionnaire/QuestionnaireText.h"

namespace hoshi::UIQuestionnaire {

using platform::Debug;

namespace {

// Pads to two digits, so 7 gives "07". Page names and the entries of answer_page both use this
// form.
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

void QuestionnaireBase::Describe(platform::TypeBuilder<QuestionnaireBase>& t) {
    t.field("fixed_page", &QuestionnaireBase::fixed_page);
    t.field("title_label", &QuestionnaireBase::title_label);
    t.field("subtitle_label", &QuestionnaireBase::subtitle_label);
    t.field("wording_label", &QuestionnaireBase::wording_label);
    t.field("buttons", &QuestionnaireBase::buttons);
    t.field("page_template", &QuestionnaireBase::page_template);
    t.field("entry_button", &QuestionnaireBase::entry_button);
    t.op("IsActive", &QuestionnaireBase::IsActive);
    t.op("OnPageButton", &QuestionnaireBase::OnPageButton);
}

void QuestionnaireBase::Awake() {
    body_ = Object()->ChildCount() ? Object()->ChildAt(0) : nullptr;
    SetShown(body_, false);
    SetShown(entry_button, false);
    if (platform::PrefStore::Default().GetInt(PrefKeys::Questionnaire, 0) == 1) {
        // A finished or declined questionnaire stops here, before the fixed pages are given their
        // panel.
        IsFlag = true;
        SetEnabled(false);
        return;
    }
    IsBackButtonActive(false);
    IsNextButtonActive(false);
    for (QuestionnairePage* page : fixed_page)
        if (page) page->Init(this);
}

platform::Routine QuestionnaireBase::StartAsync() {
    platform::HttpClient* client = platform::HttpClient::Current();
    if (!client) {
        Debug::Log("Err!!! (no HTTP client in this run)");
        co_return;
    }
    const std::string address = Constans::FallbackAddress() + kFilePath;
    auto request = client->Get(address);
    co_await request;
    if (!request->IsDone() || !request->Error().empty() || request->Body().empty()) {
        Debug::Log("Err!!! " + platform::HttpClient::Printable(address) +
                   (request->Error().empty() ? ": empty reply" : ": " + request->Error()));
        co_return;
    }
    Debug::Log("SuccessFull!!!");
    Build(request->Body());
}

void QuestionnaireBase::Build(std::string_view text) {
    // Stays false until the last check below has passed, so after an early return IsActive cannot
    // show a half-built panel.
    IsCreate = false;
    QuestionnaireText parsed = QuestionnaireText::Parse(text);
    if (!parsed.error.empty()) {
        Debug::LogError("QuestionnaireBase: " + parsed.error + "; no pages are built");
        return;
    }
    // GetLineData returns pointers into this vector, so it must not change while the title found
    // below is in use.
    textdata = std::move(parsed.lines);
    // Tested before the "on" switch, so "off" wins when the text holds both.
    if (parsed.switched_off) {
        IsActive(false);
        SetEnabled(false);
        return;
    }
    // Text without a switch line builds nothing and logs nothing.
    if (!parsed.switched_on) return;

    const LineData* title = GetLineData(QuestionnaireText::kTitleTag);
    if (!title) Debug::LogError("QuestionnaireBase: questionnaire.txt has no タイトル line; the title is left empty");
    if (!GetLineData(QuestionnaireText::kLastTag))
        Debug::LogError("QuestionnaireBase: questionnaire.txt has no ラスト line; the closing words are left empty");
    if (title_label) title_label->text = title ? title->question : "";
    if (platform::Label* words = FirstWordingLabel()) words->text = title ? title->subtitle : "";

    platform::SceneObject* container = body_ && body_->ChildCount() ? body_->ChildAt(0) : nullptr;
    if (!container) {
        Debug::LogError("QuestionnaireBase: " + Object()->Path() + " has no page holder (the body's first child)");
        return;
    }
    auto& scenes = platform::Engine::Current().Scenes();
    for (const LineData& line : textdata) {
        // Heading lines only supply words for the labels; the other lines become one question page
        // each.
        if (line.tag == QuestionnaireText::kTitleTag || line.tag == QuestionnaireText::kLastTag) continue;
        platform::SceneObject* made = scenes.Instantiate(page_template, container);
        auto* page = made ? made->GetComponent<QuestionnairePage>() : nullptr;
        if (!page) {
            Debug::LogError("QuestionnaireBase: the page template \"" + page_template +
                            "\" gives no QuestionnairePage; no pages are built");
            return;
        }
        // Named by position: the first page before them is "Page01".
        made->SetName("Page" + TwoDigits(max_page + 2));
        page->Init(this, line.tag, line.question, line.Answers());
        ++max_page;
    }
    if (page_list.empty()) {
        for (std::size_t i = 0; i < container->ChildCount(); ++i)
            if (auto* page = container->ChildAt(i)->GetComponent<QuestionnairePage>()) page_list.push_back(page);
        // Names are compared as text, so the two digits keep "Page09" before "Page10"; this holds
        // up to "Page99". Equal names keep their order in the container.
        std::stable_sort(page_list.begin(), page_list.end(), [](QuestionnairePage* a, QuestionnairePage* b) {
            return a->Object()->Name() < b->Object()->Name();
        });
        for (QuestionnairePage* page : page_list) page->IsActive(false);
    }
    // The 3 stands for the first, sending and closing pages: two questions need at least five
    // pages. Indexing from both ends of page_list depends on this check.
    if (max_page == 0 || page_list.size() < static_cast<std::size_t>(max_page) + 3) {
        Debug::LogError("QuestionnaireBase: " + std::to_string(max_page) + " questions and " +
                        std::to_string(page_list.size()) +
                        " pages; a questionnaire needs a question, a first, a sending and a closing page");
        return;
    }
    IsCreate = true;
    page_list[0]->IsActive(true);
    SetShown(entry_button, true);
}

const LineData* QuestionnaireBase::GetLineData(std::string_view tag) const {
    for (const LineData& line : textdata)
        if (line.tag == tag) return &line;
    return nullptr;
}

// The conditions only hold back showing; a call with false hides the body in any state.
void QuestionnaireBase::IsActive(bool active) { SetShown(body_, active && !IsFlag && IsCreate); }

bool QuestionnaireBase::IsBodyShown() const { return IsShown(body_); }

void QuestionnaireBase::AnswerButton() {
    // The button row appears with the first question. NextPage then moves from page 0 to page 1.
    IsButtonActive(true);
    NextPage();
}

void QuestionnaireBase::NoAnswerButton() {
    Finish();
    IsActive(false);
}

// The page number and answers are kept, so showing the body again resumes at the same page.
void QuestionnaireBase::LaterAnswerButton() { IsActive(false); }

// Leaves the body as it is, because TransmissionEnd still needs the closing page on view. Callers
// that want the panel gone must hide it themselves.
void QuestionnaireBase::Finish() {
    platform::PrefStore::Default().SetInt(PrefKeys::Questionnaire, 1);
    IsFlag = true;
    SetShown(entry_button, false);
}

void QuestionnaireBase::OnPageButton(const std::string& name) {
    if (name == "Next")
        NextPage();
    else if (name == "Back")
        BackPage();
}

void QuestionnaireBase::ShowPage(int index, bool shown) {
    // The range check lets callers pass page_number even when no pages were built.
    if (index >= 0 && static_cast<std::size_t>(index) < page_list.size()) page_list[index]->IsActive(shown);
}

// The last question page offers the send button rather than a next button that would lead
// nowhere; the send button belongs to that page alone.
void QuestionnaireBase::NextPage() {
    ShowPage(page_number, false);
    // Stops at the last question: with three questions the number goes 1, 2, 3 and stays at 3. The
    // sending and closing pages are never reached this way.
    page_number = std::min(page_number + 1, max_page);
    if (page_number > 1) IsBackButtonActive(true);
    ShowPage(page_number, true);
    // A page seen before is already listed here, so it offers its next or send button again
    // without a new input.
    const bool answered = std::find(answer_page.begin(), answer_page.end(), TwoDigits(page_number)) != answer_page.end();
    if (page_number < max_page) {
        IsNextButtonActive(answered);
    } else {
        IsNextButtonActive(false);
        IsTransmissionActive(answered);
    }
}

void QuestionnaireBase::BackPage() {
    ShowPage(page_number, false);
    const int old = page_number;
    page_number = std::max(page_number - 1, 1);
    // Going back from page 3 lands on 2 and keeps the back button; from page 2 it lands on 1 and
    // hides it.
    IsBackButtonActive(old - 1 > 1);
    IsNextButtonActive(page_number < max_page);
    // Needed when leaving the last question, since NextPage does not hide the send button on
    // earlier pages.
    IsTransmissionActive(false);
    ShowPage(page_number, true);
}

void QuestionnaireBase::NextButtonActive(bool active) {
    // Only question pages have readiness; reports on the first page, number 0, are ignored.
    if (page_number < 1 || page_number > max_page) return;
    const std::string number = TwoDigits(page_number);
    if (std::find(answer_page.begin(), answer_page.end(), number) == answer_page.end()) {
        // The first report for a page marks it as answered and enables its button whatever value
        // was passed. Later reports use their own value, and the page stays listed.
        answer_page.push_back(number);
        active = true;
    }
    if (page_number < max_page)
        IsNextButtonActive(active);
    else
        IsTransmissionActive(active);
}

std::string QuestionnaireBase::DataCreate() {
    // The controls go first, so the page cannot be changed or sent again from them while the
    // sending page is up.
    IsBackButtonActive(false);
    IsTransmissionActive(false);
    IsButtonActive(false);
    std::string data;
    // Pages without a widget add empty parts. Answers "1,0" and "1" between the fixed pages join
    // as "&1,0&1&&".
    for (std::size_t i = 0; i < page_list.size(); ++i) data += (i ? "&" : "") + page_list[i]->Data();
    const std::size_t first = data.find_first_not_of('&');
    // The example above becomes "1,0&1". An empty answer between two others keeps its separators,
    // and a text of separators alone becomes empty.
    data = first == std::string::npos ? "" : data.substr(first, data.find_last_not_of('&') - first + 1);
    IsTitleLabelActive(false);
    ShowPage(page_number, false);
    // Second from the end is the sending page, the last one the closing page.
    if (page_list.size() >= 2) page_list[page_list.size() - 2]->IsActive(true);
    return data;
}

// Expects DataCreate to have run: that call hid the question page and the title, and this one only
// swaps the sending page for the closing page and brings the title back with new words.
void QuestionnaireBase::TransmissionEnd() {
    const LineData* last = GetLineData(QuestionnaireText::kLastTag);
    if (title_label) title_label->text = last ? last->question : "";
    if (platform::Label* words = LastWordingLabel()) words->text = last ? last->subtitle : "";
    IsTitleLabelActive(true);
    if (page_list.size() >= 2) {
        page_list[page_list.size() - 2]->IsActive(false);
        page_list.back()->IsActive(true);
    }
    Finish();
}

bool QuestionnaireBase::IsTitleLabelActive() const { return title_label && IsShown(title_label->Object()); }

void QuestionnaireBase::IsTitleLabelActive(bool active) {
    if (title_label) SetShown(title_label->Object(), active);
}

// A button missing from the list counts as not shown.
bool QuestionnaireBase::IsButton(std::size_t i) const { return i < buttons.size() && IsShown(buttons[i]); }

void QuestionnaireBase::ShowButton(std::size_t i, bool shown) {
    if (i < buttons.size()) SetShown(buttons[i], shown);
}

// The row has no field of its own and is reached as the parent of the next button, so it can be
// shown while that button is hidden.
bool QuestionnaireBase::IsButtonActive() const { return buttons.size() > 1 && buttons[1] && IsShown(buttons[1]->Parent()); }

void QuestionnaireBase::IsButtonActive(bool active) {
    if (buttons.size() > 1 && buttons[1]) SetShown(buttons[1]->Parent(), active);
}

}  // namespace hoshi::UIQuestionnaire
