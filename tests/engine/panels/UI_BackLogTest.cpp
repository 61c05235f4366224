#include <gtest/gtest.h>

#include "engine/panels/UI_BackLog.h"
#include "engine/StageFixture.h"

namespace hoshi::test {
namespace {

class UI_BackLogTest : public StageFixture {};

// Rows are counted against width / (font size + spacing) code points, and a row ends one code
// point early: the counter starts at 0 and a row is full when counter + 1 reaches the limit.
TEST_F(UI_BackLogTest, TheLabelHeightFollowsItsText) {
    struct Case {
        const char* name;
        float width, font, spacing_x;
        std::string text;
        float height;  // line spacing 4
    };
    const Case cases[] = {
        {"one row", 100, 20, 0, "あいう", 24},
        {"five fill a row of five", 100, 20, 0, "あいうえお", 48},
        {"spacing counts", 100, 15, 5, "あいうえお", 38},
        {"line break", 100, 20, 0, "あ\nい", 48},
        {"empty", 100, 20, 0, "", 24},
        {"nothing fits", 10, 20, 0, "ab", 72},
    };
    auto* panel = Make("BackLog");
    auto* log_label = Make("Log", panel)->AddComponent<platform::Label>();
    auto* back_log = panel->AddComponent<UI_BackLog>();
    back_log->label_log = log_label;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_label->SetSize({c.width, 1});
        log_label->font_size = c.font;
        log_label->character_spacing = c.spacing_x;
        log_label->line_spacing = 4;
        log_label->text = c.text + " ";  // a change, so the panel measures again
        Frames(1);
        log_label->text = c.text;
        Frames(1);
        EXPECT_FLOAT_EQ(log_label->Size().y, c.height);
        EXPECT_EQ(back_log->beforeText, c.text);
    }
}

TEST_F(UI_BackLogTest, EntriesGoOnRowsOfTheirOwn) {
    auto* back_log = Make("BackLog")->AddComponent<UI_BackLog>();
    back_log->label_log = Make("Log")->AddComponent<platform::Label>();
    back_log->Append("美春:鍵だ");
    back_log->Append("閉まっている");
    EXPECT_EQ(back_log->label_log->text, "美春:鍵だ\n閉まっている");
}

}  // namespace
}  // namespace hoshi::test
