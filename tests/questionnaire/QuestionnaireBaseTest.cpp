/*
 * Drives the questionnaire panel in a small scene, calling its button handlers directly and
 * reading back pages, labels and saved preferences. Build turns a text file into pages,
 * IsActive(true) shows the body, OnAnswer moves from the opening page to the first question, and
 * DataCreate and TransmissionEnd lead through the send page to the thanks page. The panel's
 * page_list and page_number are shared by the tests and the click helper, and the Questionnaire
 * preference decides whether the panel may ever show again.
 */
#include "questionnaire/AppliQuestionnaire.h"

#include <gtest/gtest.h>

#include <string>

#include "core/PrefKeys.h"
#include "engine/StageFixture.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "questionnaire/QuestionnairePage.h"

namespace hoshi::test {
namespace {

using namespace platform;
using UIQuestionnaire::AppliQuestionnaire;

// One line per entry: a tag, then fields parted by "/", with options parted by "," and "$"
// standing for a line break. The title, switch and closing lines make no question page, so this
// file gives three questions.
constexpr const char* kFile =
    "タイトル/星降る小径アンケート/少しだけ$質問させてね\n"
    "アンケート/オン\n"
    "チェックボックス/好きな謎は？/理科室の鍵,音楽室の譜面,屋上の星座\n"
    "ラジオボタン/難しさは？/やさしい,むずかしい\n"
    "入力スペース/ひとこと\n"
    "ラスト/ありがとう！/また小径で会おうね";

// The shipped panel and page prefabs in a scene of their own, with an entry button.
class QuestionnaireBaseTest : public StageFixture {
protected:
    void SetUp() override {
        // The prefabs must be in the test content before Load, since the scene names them.
        content.Write("prefabs/Questionnaire.json", ReadRepoContent("prefabs/Questionnaire.json"));
        content.Write("prefabs/QuestionnairePage.json", ReadRepoContent("prefabs/QuestionnairePage.json"));
        Load("Q", R"({"objects": [{"name": "UI Root", "layer": "UI", "children": [
            {"name": "Entry"},
            {"prefab": "Questionnaire", "set": {"#UIQuestionnaire.AppliQuestionnaire": {"entry_button": "@UI Root/Entry"}}}]}]})");
        panel = Find<AppliQuestionnaire>("UI Root/Questionnaire");
        ASSERT_NE(panel, nullptr);
    }
    // Looks at the object's own active flag, not its parents', so a page can count as shown while
    // the body is hidden. A path that does not exist counts as not shown.
    bool Shown(const std::string& below) {
        SceneObject* o = Path("UI Root/Questionnaire/" + below);
        return o && o->ActiveSelf();
    }
    // Flips a toggle of the shown page, as a click does.
    void Click(const std::string& widget, int option) {
        // Acts on the page at page_number, so the widget must belong to that page; a test calls
        // OnAnswer first to reach a question. Options count from 1, as in "Opt1".
        SceneObject* page = panel->page_list[panel->page_number]->Object();
        page->FindPath(widget + "/Opt" + std::to_string(option))->GetComponent<Toggle>()->OnClick();
    }
    // Belongs to the loaded scene; after loading the scene again the panel has to be looked up
    // anew.
    AppliQuestionnaire* panel = nullptr;
};

TEST_F(QuestionnaireBaseTest, PagesAreBuiltBetweenTheFixedPagesInNameOrder) {
    panel->Build(kFile);
    ASSERT_TRUE(panel->IsCreate);
    // max_page counts the questions only. The list has six entries: the opening page at 0, the
    // questions at 1 to 3, then the send and thanks pages.
    EXPECT_EQ(panel->max_page, 3);
    std::vector<std::string> names;
    for (auto* page : panel->page_list) names.push_back(page->Object()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Page01", "Page02", "Page03", "Page04", "PageSend", "PageThanks"}));
    EXPECT_EQ(panel->TitleLabel()->text, "星降る小径アンケート");
    EXPECT_EQ(panel->FirstWordingLabel()->text, "少しだけ\n質問させてね");
    EXPECT_EQ(Path("UI Root/Questionnaire/Body/Pages/Page02/Question")->GetComponent<Label>()->text, "好きな謎は？");
    // Three options on four toggles: the fourth is not offered.
    EXPECT_TRUE(Path("UI Root/Questionnaire/Body/Pages/Page02/CheckBox/Opt3")->ActiveSelf());
    EXPECT_FALSE(Path("UI Root/Questionnaire/Body/Pages/Page02/CheckBox/Opt4")->ActiveSelf());
    EXPECT_TRUE(Path("UI Root/Entry")->ActiveSelf());
    // Building alone opens nothing: the entry button is there, and the body waits for
    // IsActive(true).
    EXPECT_FALSE(panel->IsBodyShown());
    panel->IsActive(true);
    EXPECT_TRUE(Shown("Body/Pages/Page01"));
    EXPECT_FALSE(Shown("Body/Pages/Page02"));
}

// The answer string of three pages: check boxes 1 and 2 touched (2 ended off), the second of
// two radio buttons chosen, and a typed text with its line feed dropped.
TEST_F(QuestionnaireBaseTest, AnsweringEveryPageGivesTheAnswerString) {
    panel->Build(kFile);
    panel->IsActive(true);
    panel->OnAnswer();
    EXPECT_FALSE(panel->IsNextButtonActive());
    Click("CheckBox", 1);
    Click("CheckBox", 2);
    // The second click turns box 2 off again, but it stays in the answer as "0", while box 3,
    // never touched, adds nothing: this page gives "1,0".
    Click("CheckBox", 2);
    EXPECT_TRUE(panel->IsNextButtonActive());
    panel->OnPageButton("Next");
    Click("RadioButton", 1);
    // Choosing the second button switches the first off, and both were touched, so this page gives
    // "0,1".
    Click("RadioButton", 2);
    EXPECT_TRUE(panel->IsNextButtonActive());
    panel->OnPageButton("Next");
    EXPECT_FALSE(panel->IsNextButtonActive());
    // The last question has no Next; the send button takes its place once the field holds text.
    EXPECT_FALSE(panel->IsTransmissionActive());
    auto* field = panel->page_list[3]->Object()->FindPath("InputSpace/Field")->GetComponent<InputField>();
    field->SetValue("星が\nきれい");
    EXPECT_TRUE(panel->IsTransmissionActive());
    // Options are joined by "," and pages by "&", in page order.
    EXPECT_EQ(panel->DataCreate(), "1,0&0,1&星がきれい");
    EXPECT_TRUE(Shown("Body/Pages/PageSend"));
    panel->TransmissionEnd();
    EXPECT_TRUE(Shown("Body/Pages/PageThanks"));
    EXPECT_EQ(panel->TitleLabel()->text, "ありがとう！");
    EXPECT_EQ(panel->LastWordingLabel()->text, "また小径で会おうね");
    EXPECT_EQ(PrefStore::Default().GetInt(PrefKeys::Questionnaire, 0), 1);
    EXPECT_FALSE(Path("UI Root/Entry")->ActiveSelf());
    panel->OnClose();
    // The saved 1 marks the questionnaire as finished, so asking to show it again does nothing.
    panel->IsActive(true);
    EXPECT_FALSE(panel->IsBodyShown());
}

TEST_F(QuestionnaireBaseTest, NavigationStaysOnTheQuestionPages) {
    panel->Build(kFile);
    panel->OnAnswer();
    EXPECT_EQ(panel->page_number, 1);
    EXPECT_FALSE(panel->IsBackButtonActive());
    panel->OnPageButton("Back");
    EXPECT_EQ(panel->page_number, 1);
    EXPECT_FALSE(panel->IsBackButtonActive());
    // A button name the panel does not know leaves the page as it is.
    panel->OnPageButton("Sideways");
    EXPECT_EQ(panel->page_number, 1);
    // Five steps from page 1 stop at 3, the last question, and never run on into the send page.
    // The handler itself does not ask for an answer first; only the button's visibility depends on
    // one.
    for (int i = 0; i < 5; ++i) panel->OnPageButton("Next");
    EXPECT_EQ(panel->page_number, 3);
    EXPECT_TRUE(panel->IsBackButtonActive());
    EXPECT_TRUE(Shown("Body/Pages/Page04"));
    EXPECT_FALSE(Shown("Body/Pages/PageSend"));
    panel->OnPageButton("Back");
    EXPECT_EQ(panel->page_number, 2);
    // Coming back to a page offers Next, even though nothing was answered on it here.
    EXPECT_TRUE(panel->IsNextButtonActive());
    EXPECT_TRUE(panel->IsBackButtonActive());
    EXPECT_TRUE(Shown("Body/Pages/Page03"));
    EXPECT_FALSE(Shown("Body/Pages/Page04"));
    panel->OnPageButton("Back");
    EXPECT_EQ(panel->page_number, 1);
    EXPECT_FALSE(panel->IsBackButtonActive());
}

// After the first answer on a page, a box ticked and unticked again leaves "0" and no way on.
TEST_F(QuestionnaireBaseTest, UntickingTheOnlyBoxHidesNext) {
    panel->Build(kFile);
    panel->OnAnswer();
    Click("CheckBox", 1);
    EXPECT_TRUE(panel->IsNextButtonActive());
    Click("CheckBox", 1);
    EXPECT_FALSE(panel->IsNextButtonActive());
    EXPECT_EQ(panel->page_list[1]->Data(), "0");
}

// Every page comes from one template: a choice on one radio page leaves another's alone.
TEST_F(QuestionnaireBaseTest, RadioPagesKeepTheirOwnChoice) {
    panel->Build("タイトル/題\nアンケート/オン\nラジオボタン/一/a,b\nラジオボタン/二/c,d\nラスト/終");
    panel->OnAnswer();
    Click("RadioButton", 1);
    panel->OnPageButton("Next");
    // Only touched options are listed, so going straight to the second button gives "1", not
    // "0,1". If the two pages shared one toggle group, this click would switch off the first
    // page's choice and turn its data into "0".
    Click("RadioButton", 2);
    EXPECT_EQ(panel->page_list[1]->Data(), "1");
    EXPECT_EQ(panel->page_list[2]->Data(), "1");
}

// None of these files may create pages, but only the one switched off disables the panel. An empty
// log field means the log is not checked for that case.
TEST_F(QuestionnaireBaseTest, FilesThatMakeNoQuestionnaire) {
    struct Case {
        const char* name;
        const char* text;
        const char* log;
        bool enabled;
    } cases[] = {
        {"no switch line", "タイトル/題\n入力スペース/問\nラスト/終", "", true},
        {"switched off", "タイトル/題\nアンケート/オフ\n入力スペース/問\nラスト/終", "", false},
        {"a question without options", "タイトル/題\nアンケート/オン\nチェックボックス/問\nラスト/終",
         "\"チェックボックス\" has no options; no pages are built", true},
        {"no questions", "タイトル/題\nアンケート/オン\nラスト/終", "0 questions", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sink for each case, so a message from an earlier one cannot satisfy this check.
        CaptureSink captured;
        panel->Build(c.text);
        EXPECT_FALSE(panel->IsCreate);
        EXPECT_EQ(panel->Enabled(), c.enabled);
        EXPECT_EQ(panel->max_page, 0);
        if (*c.log) {
            EXPECT_TRUE(captured.Contains(c.log));
        }
        // Asking to show a panel without pages keeps the body hidden and takes the entry button
        // away, yet saves nothing, so the questionnaire does not count as finished.
        panel->IsActive(true);
        EXPECT_FALSE(panel->IsBodyShown());
        EXPECT_FALSE(Path("UI Root/Entry")->ActiveSelf());
        EXPECT_EQ(PrefStore::Default().HasKey(PrefKeys::Questionnaire), false);
        // All cases use the same panel, and the one switched off leaves it disabled, which would
        // fail the next case's check.
        panel->SetEnabled(true);
    }
}

// A file without its title or closing line still works, with those texts empty and the
// missing line logged; the first question is not taken for a title.
TEST_F(QuestionnaireBaseTest, MissingTitleAndLastLinesLeaveEmptyTexts) {
    panel->Build("アンケート/オン\nラジオボタン/問/a,b");
    ASSERT_TRUE(panel->IsCreate);
    EXPECT_EQ(panel->max_page, 1);
    EXPECT_TRUE(log.Contains("has no タイトル line"));
    EXPECT_TRUE(log.Contains("has no ラスト line"));
    EXPECT_EQ(panel->TitleLabel()->text, "");
    panel->OnAnswer();
    Click("RadioButton", 1);
    Click("RadioButton", 2);
    EXPECT_EQ(panel->DataCreate(), "0,1");
    panel->TransmissionEnd();
    EXPECT_EQ(panel->TitleLabel()->text, "");
    EXPECT_EQ(panel->LastWordingLabel()->text, "");
    EXPECT_TRUE(Shown("Body/Pages/PageThanks"));
}

TEST_F(QuestionnaireBaseTest, DecliningIsForGood) {
    panel->Build(kFile);
    panel->IsActive(true);
    panel->OnNoAnswer();
    EXPECT_FALSE(panel->IsBodyShown());
    // Declining saves the same value as sending the answers, so both end the questionnaire for
    // good.
    EXPECT_EQ(PrefStore::Default().GetInt(PrefKeys::Questionnaire, 0), 1);
    EXPECT_FALSE(Path("UI Root/Entry")->ActiveSelf());
    panel->IsActive(true);
    EXPECT_FALSE(panel->IsBodyShown());
}

TEST_F(QuestionnaireBaseTest, LaterOnlyHides) {
    panel->Build(kFile);
    panel->IsActive(true);
    panel->OnLaterAnswer();
    EXPECT_FALSE(panel->IsBodyShown());
    // With no preference saved, the panel can be opened again, unlike after declining.
    EXPECT_FALSE(PrefStore::Default().HasKey(PrefKeys::Questionnaire));
    panel->IsActive(true);
    EXPECT_TRUE(panel->IsBodyShown());
}

// Once finished, a new panel neither downloads nor shows.
TEST_F(QuestionnaireBaseTest, AFinishedQuestionnaireIsNotFetchedAgain) {
    // Must be saved before the scene loads: the panel SetUp made started without it, and only the
    // newly loaded one sees the value.
    PrefStore::Default().SetInt(PrefKeys::Questionnaire, 1);
    ASSERT_TRUE(engine.Scenes().LoadNow("Q"));
    auto* again = Find<AppliQuestionnaire>("UI Root/Questionnaire");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsFlag);
    EXPECT_FALSE(again->Enabled());
    // Gives a download time to fail: without a client the error is logged within two frames, so
    // its absence shows that none was tried.
    Frames(3);
    EXPECT_FALSE(log.Contains("Err!!!"));
}

// Without a network client the download gives up at once, logged.
TEST_F(QuestionnaireBaseTest, NoClientLeavesItUnavailable) {
    Frames(2);
    EXPECT_TRUE(log.Contains("Err!!!"));
    EXPECT_FALSE(panel->IsCreate);
}

}  // namespace
}  // namespace hoshi::test
