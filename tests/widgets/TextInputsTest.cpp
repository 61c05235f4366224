/*
 * Checks text answers from the trimming rule up to the screens that use it. TrimAnswer is tested
 * alone with a table, then PlayDriver scripts tap a field, type into it and tap its OK button.
 * Results are read from log marks, from the field's value and its label, and from the stored
 * preferences. A field must be tapped before text can be typed, so the scripts begin with that
 * tap. The last test follows an entered name into the dialogue line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dialogue/UI_Text.h"
#include "engine/panels/UIManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "widgets/AnswerText.h"
#include "widgets/GalleryFixture.h"
#include "widgets/Name_KeyBoard.h"

namespace hoshi::test {
namespace {

// The ideographic space is three bytes in UTF-8, E3 80 80, and must be removed whole or not at
// all. In the mixed row, trimming has to go on until the end is none of the three characters; a
// single pass for each kind would leave some behind.
TEST(TrimAnswer, RemovesOnlyWhatAKeyboardLeavesAtTheEnd) {
    struct Row {
        std::string in, out;
    };
    const std::vector<Row> rows = {
        {"ほし", "ほし"},
        {"ほし ", "ほし"},
        {"ほし\xE3\x80\x80", "ほし"},                    // an ideographic space
        {"ほし\n", "ほし"},
        {"ほし \xE3\x80\x80\n \n", "ほし"},              // any mix of the three, however long
        {" ほし", " ほし"},                              // the front is left alone
        {"ほ し", "ほ し"},                              // and so is the middle
        {"ほし\t", "ほし\t"},                            // a tab is not one of the three
        {"\xE3\x80\x80\n ", ""},
        {"", ""},
        {"\xE3\x80", "\xE3\x80"},                        // a broken tail is not a space
    };
    // The brackets make trailing spaces and line breaks visible when a row fails.
    for (const Row& row : rows) EXPECT_EQ(TrimAnswer(row.in), row.out) << "[" << row.in << "]";
}

class TextInputsTest : public GalleryFixture {};

// Text answers typed into the gallery's fields and checked with their OK buttons.
TEST_F(TextInputsTest, AnswersTypedIntoTheFields) {
    // The view name is used twice, as "UP_" + view for the screen and as view + "_ok" for its
    // button. The mark is the log text that the answer should produce.
    struct Row {
        std::string view, text, mark;
    };
    const std::vector<Row> rows = {
        {"keyboard", "ほし", "正解：ほし"},
        {"keyboard", "星\xE3\x80\x80", "正解：ほし"},
        {"keyboard", "ほし ", "正解：ほし"},
        {"keyboard", "つき", "ちがう答え"},
        {"gimmic_keyboard", "こみち", "正解：こみち"},
        {"gimmic_keyboard", "こみ", "ちがう…もう一度"},
        {"keyboard_st07", "美春", "答えA：美春"},
        {"keyboard_st07", "あおい\xE3\x80\x80", "答えB：葵"},
        {"keyboard_st07", "さくら", "どちらでもない"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.view + " " + row.text);
        // Three rows in a row expect the same mark exactly once, so each needs a fresh gallery
        // with its counts back at zero.
        Reload();
        Open("UP_" + row.view);
        const std::string view = "StageFrame/UpScreen/UP_" + row.view;
        // The quotes keep a trailing space inside the typed text; without them the row "ほし " might
        // not test trimming.
        Play("tap " + view + "/Field\ntype \"" + row.text + "\"\ntap " + view + "/" + row.view + "_ok");
        EXPECT_EQ(Marked(row.mark), 1);
    }
}

// A wrong title empties the field for a new try; a wrong name puts the prompt back.
TEST_F(TextInputsTest, AfterAWrongAnswerTheFieldIsReadyAgain) {
    Open("UP_gimmic_keyboard");
    Play("tap StageFrame/UpScreen/UP_gimmic_keyboard/Field\ntype こみ\n"
         "tap StageFrame/UpScreen/UP_gimmic_keyboard/gimmic_keyboard_ok");
    // Value and label are checked separately, because the label is what the player sees and the
    // value is what gets checked as the answer.
    EXPECT_EQ(Widget<platform::InputField>("UP_gimmic_keyboard/Field")->value, "");
    EXPECT_EQ(Widget<platform::Label>("UP_gimmic_keyboard/Field/Text")->text, "");
    // There is no new tap on the field here, so it must have kept the focus through the wrong
    // answer.
    Play("type こみち\ntap StageFrame/UpScreen/UP_gimmic_keyboard/gimmic_keyboard_ok");
    EXPECT_EQ(Marked("正解：こみち"), 1);

    // Leaves the title screen before the name screen is opened.
    Play("tap-op BtnBack");
    Open("UP_keyboard_st07");
    Play("tap StageFrame/UpScreen/UP_keyboard_st07/Field\ntype さくら\n"
         "tap StageFrame/UpScreen/UP_keyboard_st07/keyboard_st07_ok");
    EXPECT_EQ(Widget<platform::Label>("UP_keyboard_st07/Field/Text")->text, "名前を入れてね");
}

// The input method's word in progress shows on the field but is no answer until it is typed.
TEST_F(TextInputsTest, AWordStillBeingComposedIsNotPartOfTheText) {
    Open("UP_gimmic_keyboard");
    auto* field = Widget<platform::InputField>("UP_gimmic_keyboard/Field");
    auto* shown = Widget<platform::Label>("UP_gimmic_keyboard/Field/Text");
    Play("tap StageFrame/UpScreen/UP_gimmic_keyboard/Field\ntype こみ\ncompose ち");
    EXPECT_EQ(field->value, "こみ");
    EXPECT_EQ(shown->text, "こみち");
    // The typed word takes the place of the composed one: the value becomes こみ + 小径, and the
    // pending ち is dropped instead of being joined in.
    Play("type 小径");
    EXPECT_EQ(field->value, "こみ小径");
    EXPECT_EQ(shown->text, "こみ小径");
    EXPECT_EQ(field->Composition(), "");
}

TEST_F(TextInputsTest, TypingNeedsAFocusedField) {
    // No screen has been opened and nothing tapped, so no field can have the focus.
    const PlayResult r = driver.RunText("type ほし");
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("no text field has the focus"), std::string::npos) << r.message;
}

// The name entry stores what the dialogue shows for "#C".
TEST_F(TextInputsTest, TheNameEntryStoresTheName) {
    struct Row {
        std::string what, typing, name;
    };
    const std::vector<Row> rows = {
        {"nothing entered", "", "名無し"},
        {"a name", "type ひかり\n", "ひかり"},
        {"a name with a trailing full-width space", "type \"ひかり\xE3\x80\x80\"\n", "ひかり"},
        {"a name cleared again with Backspace", "type ひかり\nbackspace 3\n", ""},
        {"a name cleared with the clear button", "type ひかり\ntap StageFrame/UpScreen/UP_name/name_clear\n", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reload();
        Open("UP_name");
        // A row's typing ends with its own line break, so an empty one adds no blank command to
        // the script.
        Play("tap StageFrame/UpScreen/UP_name/Field\n" + row.typing + "tap StageFrame/UpScreen/UP_name/name_ok");
        auto& prefs = platform::PrefStore::Default();
        // An empty name is a valid result, so the key's presence is checked apart from its value.
        EXPECT_TRUE(prefs.HasKey(Name_KeyBoard::kNameKey));
        EXPECT_EQ(prefs.GetString(Name_KeyBoard::kNameKey, "(unset)"), row.name);
        EXPECT_EQ(Marked("名前を保存した"), 1);
    }
}

TEST_F(TextInputsTest, TheNameShowsInTheDialogueWhereALineSaysC) {
    Open("UP_name");
    // The wait gives the dialogue time to bring up its line after the OK button.
    Play("tap StageFrame/UpScreen/UP_name/Field\ntype ひかり\ntap StageFrame/UpScreen/UP_name/name_ok\nwait 1.5");
    const platform::Label* line = game->ui->text->text_labels;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, "ひかりさん、だね。\nよろしく！");
}

}  // namespace
}  // namespace hoshi::test
