/*
 * Checks how UI_Text turns a dialogue line into marked text and reveals it on a label over a
 * number of frames. TextRebuild puts in the player name and the colour and speed marks,
 * TextScrollShow runs as a routine that adds characters with waits between them, and TextSkipShow
 * puts up the whole line at once. text_completed tells when a line is fully shown, whichever way
 * it got there. The fixture builds the objects by hand and holds one event, which the tests
 * refill.
 */
#include <gtest/gtest.h>

#include "engine/dialogue/UI_Text.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Label.h"
#include "engine/StageFixture.h"

namespace hoshi::test {
namespace {

using platform::Label;

class UI_TextTest : public StageFixture {
protected:
    UI_Text* text = nullptr;
    Label* label = nullptr;
    TextEvent event;

    UI_TextTest() {
        auto* root = Make("UI");
        text = root->AddComponent<UI_Text>();
        label = Make("Text", root)->AddComponent<Label>();
        text->text_labels = label;
        event.event_name = "テスト";
    }

    // Returns the fixture's own event, which outlives the routine reading it over many frames; the
    // next call overwrites its lines. A default line follows the one under test.
    const TextEvent& OneLine(const std::string& words, std::vector<TextTag> tags = {}) {
        TextParameter line;
        line.character = SelectCharacter::美春;
        line.text = words;
        line.tags = std::move(tags);
        event.parameters = {line, TextParameter{}};
        return event;
    }

    // PrintTo lets GoogleTest print a failed comparison as "text"@frame instead of raw bytes.
    struct Shown {
        std::string text;
        int frame;
        bool operator==(const Shown&) const = default;
        friend void PrintTo(const Shown& s, std::ostream* os) { *os << "\"" << s.text << "\"@" << s.frame; }
    };
    // Reveals the line and records every change of the label with the frame it happened in
    // (frame 0 is the start), up to the frame the line completed.
    std::vector<Shown> Reveal(const TextEvent& e, int* completed_at = nullptr) {
        std::vector<Shown> seen;
        text->StartRoutine(text->TextScrollShow(label, e, 0));
        // The limit ends a reveal that never completes and leaves completed_at untouched. The
        // label is read before the frame runs, so frame 0 is what StartRoutine shows at once, and
        // a change in the completing frame is still recorded.
        for (int frame = 0; frame < 200; ++frame) {
            if (seen.empty() || seen.back().text != label->text) seen.push_back({label->text, frame});
            if (text->text_completed) {
                if (completed_at) *completed_at = frame;
                break;
            }
            Frames(1);
        }
        return seen;
    }
};

struct RebuildCase {
    const char* name;
    std::string text;
    std::vector<TextTag> tags;
    bool skip;
    const char* stored_name;  // null: no stored player name
    std::string expected;
    std::string gimmic;
};

TEST_F(UI_TextTest, RebuildDecoratesTheLine) {
    // A skipped line loses its speed marks but keeps its colours. In "鍵/古い鍵" only the 鍵 inside 古い鍵
    // is marked, so the first 鍵 stays plain. A gimmick code leaves the text alone and goes to
    // text_gimmic instead.
    const RebuildCase cases[] = {
        {"colour", "鍵を拾った", {{"鍵", "[ff0000]"}}, false, nullptr, "[ff0000]鍵[-]を拾った", ""},
        {"speed", "……待って", {{"……", "[w0.2]"}}, false, nullptr, "[w0.2]……[/w]待って", ""},
        {"speed when skipped", "……待って", {{"……", "[w0.2]"}}, true, nullptr, "……待って", ""},
        {"colour when skipped", "鍵を拾った", {{"鍵", "[ff0000]"}}, true, nullptr, "[ff0000]鍵[-]を拾った", ""},
        {"word in a context", "鍵と古い鍵", {{"鍵/古い鍵", "[ff0000]"}}, false, nullptr, "鍵と古い[ff0000]鍵[-]", ""},
        {"player name", "#Cさん", {}, false, "ハル", "ハルさん", ""},
        {"no player name", "#Cさん", {}, false, nullptr, "さん", ""},
        {"gimmick marker", "ちりん", {{"ちりん", "chirin"}}, false, nullptr, "ちりん", "chirin"},
        {"tags in order", "赤い鍵", {{"鍵", "[ff0000]"}, {"赤い", "[00ff00]"}}, false, nullptr,
         "[00ff00]赤い[-][ff0000]鍵[-]", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is shared by all rows, so a row without a name must delete the key, or ハル from
        // the row before would turn up in it.
        auto& prefs = platform::PrefStore::Default();
        if (c.stored_name)
            prefs.SetString("キャラ名", c.stored_name);
        else
            prefs.DeleteKey("キャラ名");
        // TextRebuild may leave a gimmick here, which would otherwise show up in the next row's
        // check.
        text->text_gimmic.clear();
        TextParameter line;
        line.text = c.text;
        line.tags = c.tags;
        EXPECT_EQ(text->TextRebuild(line, c.skip), c.expected);
        EXPECT_EQ(text->text_gimmic, c.gimmic);
    }
}

// One code point per wait of 0.02 s (two frames at 60 per second), marks at once.
TEST_F(UI_TextTest, RevealGoesByCodePointAndMarks) {
    struct Case {
        const char* name;
        std::string words;
        std::vector<TextTag> tags;
        std::vector<Shown> expected;
        int completed_at;
    };
    // 0.02 s is 1.2 frames, so a wait takes two. For "speed marks", 0.2 s is 12 frames: the first
    // … shows at 0, the second at 12, あ at 24, and after あ's ordinary wait the line completes at
    // 26. Line breaks and marks cost no wait and arrive with the next character. A bracket that is
    // never closed counts as an ordinary character.
    const Case cases[] = {
        {"rows", "あ\nい", {}, {{"あ", 0}, {"あ\nい", 2}}, 4},
        {"empty row", "あ\n\nい", {}, {{"あ", 0}, {"あ\n\nい", 2}}, 4},
        {"colour marks", "鍵を", {{"鍵", "[ff0000]"}}, {{"[ff0000]鍵", 0}, {"[ff0000]鍵[-]を", 2}}, 4},
        {"speed marks", "……あ", {{"……", "[w0.2]"}}, {{"…", 0}, {"……", 12}, {"……あ", 24}}, 26},
        {"speed mark without a number", "[w]ab", {}, {{"a", 0}, {"ab", 2}}, 4},
        {"unclosed bracket", "a[b", {}, {{"a", 0}, {"a[", 2}, {"a[b", 4}}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A reveal that never completes leaves the -1 in place and fails the check.
        int completed_at = -1;
        EXPECT_EQ(Reveal(OneLine(c.words, c.tags), &completed_at), c.expected);
        EXPECT_EQ(completed_at, c.completed_at);
    }
}

// Skipping ends the row reveal and the line reveal waiting on it: nothing is added later.
TEST_F(UI_TextTest, SkipShowsTheWholeLineAndEndsTheReveal) {
    const TextEvent& e = OneLine("……あ\nい", {{"……", "[w0.2]"}});
    auto line = text->StartRoutine(text->TextScrollShow(label, e, 0));
    // Three frames are 0.05 s, well inside the first 0.2 s wait, so only one … is out when the
    // skip comes.
    Frames(3);
    EXPECT_EQ(label->text, "…");
    EXPECT_FALSE(text->text_completed);

    text->TextSkipShow(label, e, 0);
    EXPECT_EQ(label->text, "……あ\nい");
    EXPECT_TRUE(text->text_completed);
    // The routine must be finished as soon as the skip returns, before another frame runs.
    EXPECT_TRUE(line.Done());
    // One second is longer than the whole reveal would have taken, so a routine still running
    // would have written to the label by now.
    Frames(60);
    EXPECT_EQ(label->text, "……あ\nい");
}

TEST_F(UI_TextTest, ANewLineStopsTheRevealOfTheLastOne) {
    TextParameter first, second;
    first.text = "ながいながいセリフ";
    second.text = "次";
    event.parameters = {first, second};
    // Nine characters need 18 frames, so this line is still revealing when the next one starts two
    // frames later.
    auto old_line = text->StartRoutine(text->TextScrollShow(label, event, 0));
    Frames(2);
    text->StartRoutine(text->TextScrollShow(label, event, 1));
    EXPECT_TRUE(old_line.Done());
    Frames(30);
    EXPECT_EQ(label->text, "次");
}

// The lines the label breaks into while a line reveals: every frame shows the beginning of
// the lines the whole line breaks into, so no word jumps down half-way (colour and speed
// marks inside the line included).
TEST_F(UI_TextTest, RevealKeepsTheLinesOfTheWholeLine) {
    label->wrap = true;
    label->Object()->size = {100, 200};
    // Lays out the label's current text with a fixed width of 10 per character, so the rows do not
    // depend on a font. Colour marks can split a row into several runs, which are joined again
    // here.
    const auto lines = [&] {
        platform::TextStyle style = label->Style();
        const std::string laid(label->LaidText(style));
        const platform::TextBlock block = platform::TextLayout::Lay(laid, style, 20, [](char32_t) { return 10.0f; });
        std::vector<std::u32string> out;
        for (const platform::TextLine& line : block.lines) {
            out.emplace_back();
            for (const platform::TextRun& run : line.runs) out.back() += run.text;
        }
        return out;
    };
    const TextEvent& e = OneLine("紙に三つの枠がある……。\n枠をタップすると、しるしが変わるみたい。",
                                 {{"……", "[w0.05]"}, {"しるし", "[66ccff]"}});
    // The skipped line gives the finished rows to compare with. 紙に三つの枠が and ある……。 make 12
    // characters, 120 wide against the label's 100, so the second part starts a new row.
    text->TextSkipShow(label, e, 0);
    const std::vector<std::u32string> whole = lines();
    ASSERT_EQ(whole.size(), 5u);
    EXPECT_EQ(whole[1], U"ある……。");
    text->StartRoutine(text->TextScrollShow(label, e, 0));
    // The skip left text_completed true, so this loop runs only if the new reveal has cleared it
    // by the time StartRoutine returns.
    for (int frame = 0; frame < 300 && !text->text_completed; ++frame) {
        const std::vector<std::u32string> now = lines();
        // The row count has to match from the first frame, when most of the text is still to come;
        // it also keeps the indexing below in range.
        ASSERT_EQ(now.size(), whole.size()) << "frame " << frame;
        // Each row shown so far must be the beginning of the finished row with the same index; a
        // row that is still empty passes.
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(whole[i].compare(0, now[i].size(), now[i]), 0) << "frame " << frame << ", line " << i;
        Frames(1);
    }
    EXPECT_TRUE(text->text_completed);
    EXPECT_EQ(lines(), whole);
}

}  // namespace
}  // namespace hoshi::test
