#include <gtest/gtest.h>

#include <functional>

#include "engine/StageScene.h"

namespace hoshi::test {
namespace {

struct Line {
    std::string speaker;
    std::string text;
    std::string extra;  // more JSON members of the line
};

std::string Lines(const std::vector<Line>& lines) {
    std::string json = "[";
    for (const auto& l : lines) {
        if (json.size() > 1) json += ", ";
        json += R"({"character": ")" + l.speaker + R"(", "text": ")" + l.text + "\"" +
                (l.extra.empty() ? "" : ", " + l.extra) + "}";
    }
    return json + "]";
}

// "共通セリフ": 32 lines of earlier blocks, then the block at 32 (three lines), then another.
std::string CommonLines() {
    std::vector<Line> lines;
    for (int i = 0; i < 32; ++i) lines.push_back(i % 4 == 3 ? Line{"End", ""} : Line{"System", "前" + std::to_string(i)});
    lines.push_back({"美春", "三十二"});
    lines.push_back({"System", "三十三"});
    lines.push_back({"美春", "三十四"});
    lines.push_back({"End", ""});
    lines.push_back({"System", "後"});
    lines.push_back({"End", ""});
    return Lines(lines);
}

class GameEngineTextTest : public StageScene {};

TEST_F(GameEngineTextTest, AnUnknownEventLeavesTheDialogueClosed) {
    LoadStage({{"共通セリフ", CommonLines()}});
    game->TextShow("ない会話", 0, true);
    EXPECT_TRUE(log.Contains("no dialogue event \"ない会話\""));
    EXPECT_FALSE(TextFrameShown());
    EXPECT_FALSE(TapShown());
    EXPECT_FALSE(UpBlockerShown());
    EXPECT_FALSE(game->btn->item_limiter);
    EXPECT_EQ(text->now_event, nullptr);

    Tap();
    Frames(10);
    EXPECT_EQ(label->text, "");
}

// A block that cannot be shown as written is one warning naming the event and the line: no
// such line leaves the dialogue closed; a block without an End still shows, to the last line.
TEST_F(GameEngineTextTest, ABadBlockIsOneWarningNamingEventAndLine) {
    LoadStage({{"共通セリフ", CommonLines()}, {"空", "[]"}, {"終わらない", Lines({{"美春", "一"}, {"葵", "二"}})}});
    struct Case {
        const char* event;
        int line;
        const char* warning;
        bool shown;
    };
    const Case cases[] = {
        {"共通セリフ", -5, "TextShow: dialogue event \"共通セリフ\", line -5: there is no line -5 (lines 0 to 37)", false},
        {"共通セリフ", 2147483647, "line 2147483647: there is no line 2147483647", false},
        {"空", 0, "TextShow: dialogue event \"空\", line 0: the event has no lines", false},
        {"終わらない", 0, "dialogue event \"終わらない\", line 0: the block from line 0 has no End line", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        log.Clear();
        game->TextShow(c.event, c.line, true);
        EXPECT_EQ(log.Count("TextShow: dialogue event"), 1) << ::testing::PrintToString(log.Lines());
        EXPECT_TRUE(log.Contains(c.warning)) << ::testing::PrintToString(log.Lines());
        EXPECT_EQ(TextFrameShown(), c.shown);
    }
}

// The block at 32 runs line by line to its End line; on the last line the tap button becomes
// the close button, the blocker drops and the item slots react again.
TEST_F(GameEngineTextTest, ABlockRunsToItsEndLineAndOffersTheCloseButton) {
    LoadStage({{"共通セリフ", CommonLines()}});
    game->TextShow("共通セリフ", 32, true);
    EXPECT_TRUE(TextFrameShown());
    EXPECT_TRUE(TapShown());
    EXPECT_TRUE(UpBlockerShown());
    EXPECT_TRUE(game->btn->item_limiter);

    const char* expected[] = {"三十二", "三十三", "三十四"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i]);
        FinishLine();
        EXPECT_EQ(label->text, expected[i]);
        EXPECT_EQ(game->text_pointer, 32 + i);
        const bool last = i == 2;
        EXPECT_EQ(CloseShown(), last);
        EXPECT_EQ(TapShown(), !last);
        EXPECT_EQ(UpBlockerShown(), !last);
        EXPECT_EQ(game->btn->item_limiter, !last);
        if (!last) Tap();
    }
    game->TextClose();
    EXPECT_FALSE(TextFrameShown());
    EXPECT_EQ(text->now_event, nullptr);
    EXPECT_EQ(game->text_pointer, 0);
}

TEST_F(GameEngineTextTest, MinusOneOpensTheFirstBlock) {
    LoadStage({{"共通セリフ", CommonLines()}});
    game->TextShow("共通セリフ", -1, true);
    FinishLine();
    EXPECT_EQ(game->text_pointer, 0);
    EXPECT_EQ(label->text, "前0");
}

// A tap while a line is revealed completes it and stays on it; the stopped reveal adds
// nothing afterwards. The next tap shows the next line.
TEST_F(GameEngineTextTest, ATapDuringTheRevealCompletesTheLineWithoutAdvancing) {
    LoadStage({{"会話", Lines({{"美春", "ながい\\nセリフ", R"("tags": [{"target": "セリフ", "tag_code": "[w0.2]"}])"},
                               {"System", "次"},
                               {"End", ""}})}});
    game->TextShow("会話", 0, true);
    Frames(3);
    EXPECT_EQ(label->text, "なが");
    Tap();
    EXPECT_EQ(label->text, "ながい\nセリフ");
    EXPECT_TRUE(text->text_completed);
    EXPECT_EQ(game->text_pointer, 0);
    EXPECT_TRUE(TapShown());
    Frames(120);
    EXPECT_EQ(label->text, "ながい\nセリフ");

    Tap();
    FinishLine();
    EXPECT_EQ(label->text, "次");
    EXPECT_EQ(game->text_pointer, 1);
    EXPECT_TRUE(CloseShown());
}

// An event whose last block lacks its End line still ends there, and a further tap shows
// nothing past the end.
TEST_F(GameEngineTextTest, TheLastLineOfAnEventEndsTheBlockWithoutAnEndLine) {
    LoadStage({{"会話", Lines({{"System", "一"}, {"System", "二"}})}});
    game->TextShow("会話", 0, true);
    FinishLine();
    Tap();
    FinishLine();
    EXPECT_EQ(label->text, "二");
    EXPECT_TRUE(CloseShown());
    EXPECT_FALSE(game->btn->item_limiter);

    game->TextChange();
    Frames(5);
    EXPECT_EQ(label->text, "二");
    EXPECT_TRUE(CloseShown());
}

// What the portraits show, line by line and after: the speaker of the line alone (both in a
// "Multi_" line), nobody on a System line, an item description or once the dialogue closed
// over a zoom view. The text label keeps clear of the face windows in use; the name plate
// stands on the speaker's side.
TEST_F(GameEngineTextTest, PortraitsShowOnlyWhileTheirSpeakersLineIsUp) {
    LoadStage({{"会話", Lines({{"美春", "左", R"("situation": "Single_Left")"},
                               {"葵", "右", R"("situation": "Single_Right")"},
                               {"美春", "二人で", R"("situation": "Multi_Left")"},
                               {"System", "地の文", R"("situation": "TextOnly", "text_color": [1, 0, 0, 1])"},
                               {"美春", "真ん中", R"("situation": "Single_Center")"},
                               {"葵", "最後", R"("situation": "Single_Left")"},
                               {"End", ""}})}});
    auto* right = Find<platform::Sprite2D>("UI/Chara/Right");
    auto* center = Find<platform::Sprite2D>("UI/Chara/Center");
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* left;    // the left portrait shown, "" for none
        const char* right;   // the right sprite's picture, "" when it is off
        bool center;
        float text_left, text_right;  // the text label's edges; 0, 0: the text frame is closed
        int name;            // -1 plate on the left, 1 on the right, 0 hidden
    };
    const auto next = [&] { FinishLine(); Tap(); FinishLine(); };
    const Step steps[] = {
        {"美春 on the left", [&] { game->UpscreenShow("item_c", "upscreen", false); game->TextShow("会話", 0, true); FinishLine(); },
         "Miharu", "", false, 160, -20, -1},
        {"葵 on the right: 美春 goes", next, "", "chara_葵", false, 20, -160, 1},
        {"美春 again, in turn with 葵", next, "Miharu", "chara_葵", false, 160, -160, -1},
        {"a System line shows nobody", next, "", "", false, 20, -20, 0},
        {"美春 in the centre window", next, "", "", true, 160, -20, -1},
        {"葵 on the left", next, "Aoi", "", false, 160, -20, -1},
        {"closed over the zoom view: nobody", [&] { game->btn->BtnClose(); Frames(1); }, "", "", false, 0, 0, 0},
        {"an item description shows nobody", [&] {
             game->TextShow("会話", 1, true);
             FinishLine();
             game->ItemGet("item_a", false, false);
             game->TextClose();
             game->ItemSelect(0);
             game->ItemSelect(0);
         }, "", "", false, 20, -20, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Shown("UI/Chara/Miharu"), std::string(step.left) == "Miharu");
        EXPECT_EQ(Shown("UI/Chara/Aoi"), std::string(step.left) == "Aoi");
        EXPECT_EQ(right->Enabled(), *step.right != 0);
        if (*step.right) {
            EXPECT_EQ(right->sprite_name, step.right);
        }
        EXPECT_EQ(center->Enabled(), step.center);
        EXPECT_EQ(TextFrameShown(), step.text_left != 0);
        if (!TextFrameShown()) continue;
        EXPECT_EQ(label->left_anchor.offset, step.text_left);
        EXPECT_EQ(label->right_anchor.offset, step.text_right);
        EXPECT_EQ(text->name_box->ActiveSelf(), step.name != 0);
        if (step.name != 0) {
            EXPECT_EQ(text->name_box->position.x, step.name * 190.0f);
        }
    }
    EXPECT_EQ(label->text, "古い鍵");
}

// Each shown line of a logged event goes to the back log once, with the speaker's back-log
// name; a skipped line is not logged twice, an unlogged event not at all.
TEST_F(GameEngineTextTest, ShownLinesOfLoggedEventsGoToTheBackLog) {
    LoadStage({{"会話", Lines({{"美春", "#Cちゃん", R"("tags": [{"target": "ちゃん", "tag_code": "[w0.1]"}])"},
                               {"System", "扉が開いた"},
                               {"弥生", "……"},
                               {"End", ""}})},
               {"独り言", Lines({{"美春", "秘密"}, {"End", ""}}), false}});
    game->TextShow("独り言", 0, true);
    FinishLine();
    game->TextClose();
    platform::PrefStore::Default().SetString("キャラ名", "ハル");
    game->TextShow("会話", 0, true);
    Tap();  // skips the first line
    for (int i = 0; i < 2; ++i) {
        Tap();
        FinishLine();
    }
    game->TextClose();
    auto* back_log = Find<UI_BackLog>("UI/BackLog");
    EXPECT_EQ(back_log->label_log->text, "美春:ハルちゃん\n扉が開いた\n:……");
}

}  // namespace
}  // namespace hoshi::test
