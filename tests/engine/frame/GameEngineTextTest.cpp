#include <gtest/gtest.h>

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

TEST_F(GameEngineTextTest, TheSpeakerSetsTheNamePlatePortraitAndTextLayout) {
    LoadStage({{"会話", Lines({{"美春", "左", R"("situation": "Single_Left")"},
                               {"葵", "右", R"("situation": "Single_Right")"},
                               {"System", "地の文", R"("situation": "TextOnly", "text_color": [1, 0, 0, 1])"},
                               {"End", ""}})}});
    auto* name_box = text->name_box;
    game->TextShow("会話", 0, true);
    EXPECT_TRUE(name_box->ActiveSelf());
    EXPECT_EQ(text->name_labels->text, "美春");
    EXPECT_TRUE(Shown("UI/Chara/Miharu"));
    EXPECT_EQ(label->left_anchor.offset, 160);
    EXPECT_EQ(label->pivot, platform::Pivot::Left);

    FinishLine();
    Tap();
    EXPECT_EQ(text->name_labels->text, "葵");
    EXPECT_FALSE(Shown("UI/Chara/Miharu"));
    EXPECT_EQ(label->left_anchor.offset, 160);  // other placements keep the last layout
    EXPECT_EQ(label->pivot, platform::Pivot::Left);

    FinishLine();
    Tap();
    EXPECT_FALSE(name_box->ActiveSelf());
    EXPECT_EQ(text->name_labels->text, "");
    EXPECT_EQ(label->pivot, platform::Pivot::Center);
    EXPECT_EQ(label->color, (platform::Color{1, 0, 0, 1}));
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
