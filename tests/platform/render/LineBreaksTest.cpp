// Line breaking on the game's own lines, checked on the laid-out lines: every code point is
// 10 wide, so a width of 10·n holds n code points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/render/TextLayout.h"

namespace hoshi::platform {
namespace {

// Joins the runs of each laid-out line into one string. Colour changes split a line into runs, so
// joining them leaves only the breaks to compare. The line height of 20 plays no part in the
// result.
std::vector<std::u32string> Lines(std::string_view text, float width) {
    TextStyle style;
    style.wrap_width = width;
    const TextBlock block = TextLayout::Lay(text, style, 20, [](char32_t) { return 10.0f; });
    std::vector<std::u32string> lines;
    for (const TextLine& line : block.lines) {
        std::u32string shown;
        for (const TextRun& run : line.runs) shown += run.text;
        lines.push_back(shown);
    }
    return lines;
}

struct BreakCase {
    const char* what;
    const char* text;
    float width;
    std::vector<std::u32string> lines;
};

TEST(LineBreaks, RealLinesBreakWhereJapaneseAllows) {
    // The width gives the tempting break and the expected lines show where the rules move it. In
    // the first case 17 code points fit, which would cut between the two …, so the line ends after
    // the 13th and みたい moves down with the marks.
    const BreakCase cases[] = {
        {"「……」 stays whole and moves with its phrase", "外から鍵をかけられちゃったみたい……。", 170,
         {U"外から鍵をかけられちゃった", U"みたい……。"}},
        {"no lone 「る。」: the phrase moves down", "紙に三つの枠がある……。", 100, {U"紙に三つの枠が", U"ある……。"}},
        {"」 does not start a line", "「小さな鍵」を手に入れた。", 50, {U"「小さな", U"鍵」を手に", U"入れた。"}},
        {"『 does not end a line", "ねえ美春、『三つのしるし』", 60, {U"ねえ美春、", U"『三つの", U"しるし』"}},
        {"？ stays with the word before", "あれ？　資料室のドアが開かない！", 80,
         {U"あれ？　資料室の", U"ドアが開かない！"}},
        {"—— is not split", "待って——今の音は？", 30, {U"待って", U"——", U"今の", U"音は？"}},
        {"a label of two words breaks between them", "みかんの缶", 40, {U"みかんの", U"缶"}},
        {"small kana and ー do not start a line", "ボールペンとちょっとメモ", 30,
         {U"ボール", U"ペンと", U"ちょっ", U"とメモ"}},
        {"Latin words break at spaces", "Tap the door now", 80, {U"Tap the", U"door now"}},
        {"a word longer than the line is cut", "abcdefg hi", 30, {U"abc", U"def", U"g", U"hi"}},
    };
    for (const BreakCase& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.what;
}

TEST(LineBreaks, ColourMarksTakeNoPartInTheBreaks) {
    const char* plain = "「小さな鍵」を手に入れた。";
    const char* marked = "[ffcc33]「小さな鍵」[-]を手に[66ccff]入れた[-]。";
    // The plain text has 13 code points, so 130 just holds it on one line, while the smaller
    // widths force breaks close to the marks. At 50 a break falls between に and 入, exactly where a
    // colour mark stands.
    for (const float width : {50.0f, 60.0f, 90.0f, 130.0f})
        EXPECT_EQ(Lines(marked, width), Lines(plain, width)) << "width " << width;
}

TEST(LineBreaks, ShownCountDrawsTheBeginningOnTheWholeTextsLines) {
    TextStyle style;
    style.wrap_width = 100;
    const auto advance = [](char32_t) { return 10.0f; };
    const TextBlock whole = TextLayout::Lay("紙に三つの枠がある……。", style, 20, advance);
    // Eight code points are the seven of the first line and one of the second. If the text were
    // cut before it was broken, all eight would fit in the row of ten and あ would jump down later.
    style.shown = 8;
    const TextBlock part = TextLayout::Lay("紙に三つの枠がある……。", style, 20, advance);
    ASSERT_EQ(part.lines.size(), 2u);
    EXPECT_EQ(part.lines[0].runs[0].text, U"紙に三つの枠が");
    EXPECT_EQ(part.lines[1].runs[0].text, U"あ");
    EXPECT_EQ(part.size, whole.size);  // the block does not move while it fills
}

// Every dialogue line and item description the game ships, at many widths: the rules hold
// wherever the lines happen to break.
TEST(LineBreaks, NoShippedLineBreaksAgainstTheRules) {
    const std::u32string no_start = U"、。，．）」』】〕？！…‥ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
    const std::u32string no_end = U"（「『【〔";
    std::vector<std::string> texts;
    for (const auto& file : std::filesystem::directory_iterator(std::string(HOSHI_SOURCE_DIR) + "/content/text")) {
        if (file.path().extension() != ".json") continue;
        const nlohmann::json doc = nlohmann::json::parse(std::ifstream(file.path()));
        // The entries are under "parameters" when the document has that key and under "data"
        // otherwise; entries with no "text" are skipped.
        const nlohmann::json& list = doc.contains("parameters") ? doc["parameters"] : doc["data"];
        for (const nlohmann::json& line : list)
            if (line.contains("text")) texts.push_back(line["text"].get<std::string>());
    }
    // Without enough texts the loops below would pass having checked next to nothing.
    ASSERT_GT(texts.size(), 20u);
    std::vector<std::string> paragraphs;  // a row after "\n" may start with anything
    // Splits at each newline and keeps empty pieces. After the last newline find gives npos, so
    // the count is larger than what is left and substr stops at the end of the text; the same npos
    // then ends the loop.
    for (const std::string& text : texts)
        for (std::size_t start = 0, nl = 0; nl != std::string::npos; start = nl + 1)
            paragraphs.push_back(text.substr(start, (nl = text.find('\n', start)) - start));
    for (const std::string& text : paragraphs) {
        // From 10 to 58 code points a line in steps of three, 17 widths for each paragraph.
        for (float width = 100; width <= 580; width += 30) {
            const std::vector<std::u32string> lines = Lines(text, width);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // front() and back() need at least one code point.
                if (lines[i].empty()) continue;
                if (i > 0) {
                    EXPECT_EQ(no_start.find(lines[i].front()), std::u32string::npos) << text << " at " << width;
                }
                // The last line ends where the paragraph does, not at a chosen break, so the rules
                // for line ends do not apply to it.
                if (i + 1 < lines.size()) {
                    EXPECT_EQ(no_end.find(lines[i].back()), std::u32string::npos) << text << " at " << width;
                    EXPECT_FALSE(lines[i].back() == U'…' && lines[i + 1].front() == U'…') << text << " at " << width;
                    EXPECT_FALSE(lines[i].back() == U'—' && lines[i + 1].front() == U'—') << text << " at " << width;
                }
            }
        }
    }
}

}  // namespace
}  // namespace hoshi::platform
