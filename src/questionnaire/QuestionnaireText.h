#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "questionnaire/LineData.h"

namespace hoshi::UIQuestionnaire {

// The questionnaire file ("questionnaire.txt") read line by line. Each line loses its leading
// blanks and its trailing blanks, commas and line ends; "$" becomes a line break; a line with
// "//" in it or shorter than two characters (code points, not bytes) is skipped. The rest is
// split at "/": the tag, then its fields.
//
//   タイトル/title[/subtitle]      ラスト/title[/subtitle]      アンケート/switch
//   チェックボックス/question/a,b,c  ラジオボタン/question/a,b    入力スペース/question
//   any other tag/question/options (a free-text page)
//
// The switch line is not stored: a switch with "オフ" turns the questionnaire off, any other
// turns it on. A line that lacks a field its tag needs stops the reading with `error` set.
struct QuestionnaireText {
    static constexpr const char* kTitleTag = "タイトル";
    static constexpr const char* kLastTag = "ラスト";
    static constexpr const char* kSwitchTag = "アンケート";
    static constexpr const char* kCheckBoxTag = "チェックボックス";
    static constexpr const char* kRadioButtonTag = "ラジオボタン";
    static constexpr const char* kInputSpaceTag = "入力スペース";

    std::vector<LineData> lines;  // title, questions and closing line, in file order
    bool switched_on = false;
    bool switched_off = false;
    std::string error;  // empty when every line could be read

    static QuestionnaireText Parse(std::string_view text);
};

}  // namespace hoshi::UIQuestionnaire
