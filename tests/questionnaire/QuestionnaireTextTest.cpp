/*
 * Feeds questionnaire files to QuestionnaireText::Parse as plain strings and compares the stored
 * lines, the two switch flags and the error text. Each stored line is flattened into one string,
 * so a case can list what it expects in readable form. No panel or scene is needed.
 */
#include "questionnaire/QuestionnaireText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hoshi::UIQuestionnaire {
namespace {

// One stored line as text: "tag|question|subtitle|a,b".
std::string Show(const LineData& line) {
    std::string answers;
    for (const std::string& a : line.Answers()) answers += (answers.empty() ? "" : ",") + a;
    return line.tag + "|" + line.question + "|" + line.subtitle + "|" + answers;
}

// The switch line is never stored; it only sets a flag. "オフ" anywhere in its value sets
// switched_off, and without a switch line both flags stay false. Empty options are dropped, so
// "a,b, ," gives just "a,b". Line numbers in errors count from 1, and empty text is no error.
TEST(QuestionnaireTextTest, LinesSwitchesAndErrors) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> lines;
        bool on;
        bool off;
        const char* error;  // part of the error text; "" for none
    } cases[] = {
        {"a whole file",
         "タイトル/題/副題\nアンケート/オン\nチェックボックス/好きな謎/鍵,譜面\nラジオボタン/難しさ/やさしい,むずかしい\n"
         "入力スペース/ひとこと\nラスト/ありがとう/またね",
         {"タイトル|題|副題|", "チェックボックス|好きな謎||鍵,譜面", "ラジオボタン|難しさ||やさしい,むずかしい",
          "入力スペース|ひとこと||", "ラスト|ありがとう|またね|"},
         true, false, ""},
        {"comments, blank and one-character lines are skipped; blanks and commas trimmed",
         "// 見出し\n\n  \tタイトル/題 \n あ\n$\nhttp://example.invalid/a/b\nアンケート/オン,,\t\nラジオボタン/問/a,b, ,\n",
         {"タイトル|題||", "ラジオボタン|問||a,b"}, true, false, ""},
        {"\"$\" is a line break, also in options", "タイトル/一行目$二行目/副$題\nアンケート/on\n他のタグ/問$い/x$y",
         {"タイトル|一行目\n二行目|副\n題|", "他のタグ|問\nい||x\ny"}, true, false, ""},
        {"Windows line ends", "タイトル/題\r\nアンケート/オフ\r\n入力スペース/問\r\n", {"タイトル|題||", "入力スペース|問||"}, false,
         true, ""},
        {"no switch line", "タイトル/題\nチェックボックス/問/a\nラスト/終", {"タイトル|題||", "チェックボックス|問||a", "ラスト|終||"},
         false, false, ""},
        {"\"オフ\" anywhere in the switch", "アンケート/今はオフです\n入力スペース/問", {"入力スペース|問||"}, false, true, ""},
        {"no last line", "タイトル/題\nアンケート/オン\n入力スペース/問", {"タイトル|題||", "入力スペース|問||"}, true, false, ""},
        {"a check box without options", "タイトル/題\nアンケート/オン\nチェックボックス/問", {}, true, false,
         "line 3: \"チェックボックス\" has no options"},
        {"a radio button without options", "アンケート/オン\nラジオボタン/問\nラスト/終", {}, true, false,
         "line 2: \"ラジオボタン\" has no options"},
        {"a tag alone", "タイトル/題\nラスト", {}, false, false, "line 2: \"ラスト\" has no text after its tag"},
        {"a switch without its value", "アンケート", {}, false, false, "\"アンケート\" has no switch"},
        {"empty text", "", {}, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuestionnaireText parsed = QuestionnaireText::Parse(c.text);
        // Where an error is expected, only its text is compared; the lines and flags given in such
        // a case are not checked.
        if (*c.error) {
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
            continue;
        }
        EXPECT_EQ(parsed.error, "");
        std::vector<std::string> lines;
        for (const LineData& line : parsed.lines) lines.push_back(Show(line));
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(parsed.switched_on, c.on);
        EXPECT_EQ(parsed.switched_off, c.off);
    }
}

}  // namespace
}  // namespace hoshi::UIQuestionnaire
