#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

namespace hoshi::platform {
namespace {

// Every code point 10 wide, lines 20 tall: widths are counts of code points.
TextBlock Lay(std::string_view text, float wrap_width = 0, float spacing = 0) {
    TextStyle style;
    style.wrap_width = wrap_width;
    style.character_spacing = spacing;
    style.line_spacing = 5;
    return TextLayout::Lay(text, style, 20, [](char32_t) { return 10.0f; });
}

std::u32string LineText(const TextLine& line) {
    std::u32string text;
    for (const TextRun& run : line.runs) text += run.text;
    return text;
}

TEST(TextLayout, EmptyTextHasNoLinesAndNoSize) {
    const TextBlock block = Lay("");
    EXPECT_TRUE(block.lines.empty());
    EXPECT_EQ(block.size, (Vec2{0, 0}));
}

TEST(TextLayout, CountsCodePointsNotBytes) {
    // Five Japanese code points are fifteen bytes.
    const TextBlock block = Lay("星降る小径");
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_FLOAT_EQ(block.size.x, 50);
    EXPECT_EQ(LineText(block.lines[0]), U"星降る小径");
}

TEST(TextLayout, WrapsJapaneseBeforeTheCodePointThatDoesNotFit) {
    const TextBlock block = Lay("星降る小径を歩く", 30);
    ASSERT_EQ(block.lines.size(), 3u);
    EXPECT_EQ(LineText(block.lines[0]), U"星降る");
    EXPECT_EQ(LineText(block.lines[1]), U"小径を");
    EXPECT_EQ(LineText(block.lines[2]), U"歩く");
    EXPECT_FLOAT_EQ(block.size.x, 30);
    EXPECT_FLOAT_EQ(block.size.y, 3 * 20 + 2 * 5);
}

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::u32string> lines;
    // The test's name shows the text, not the bytes of the case (which hold addresses).
    friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.text << " @" << c.width; }
};

class TextLayoutWraps : public testing::TestWithParam<WrapCase> {};

TEST_P(TextLayoutWraps, BreaksAtTheLastSpaceThatFits) {
    const TextBlock block = Lay(GetParam().text, GetParam().width);
    std::vector<std::u32string> lines;
    for (const TextLine& line : block.lines) lines.push_back(LineText(line));
    EXPECT_EQ(lines, GetParam().lines);
    for (const TextLine& line : block.lines) EXPECT_LE(line.width, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutWraps,
    testing::Values(WrapCase{"ab cd ef", 50, {U"ab cd", U"ef"}},
                    // The space a line breaks at is dropped, not carried to the next line.
                    WrapCase{"abcd efgh", 40, {U"abcd", U"efgh"}},
                    // A word longer than the line is cut.
                    WrapCase{"abcdefg hi", 30, {U"abc", U"def", U"g", U"hi"}},
                    // Explicit newlines keep their empty lines; a leading space after one stays.
                    WrapCase{"ab\n\n cd", 100, {U"ab", U"", U" cd"}},
                    WrapCase{"a  b", 100, {U"a  b"}},
                    // A full stop or small kana does not start a line: it takes the one before.
                    WrapCase{"そうだね。", 40, {U"そうだ", U"ね。"}},
                    WrapCase{"ちょっと", 30, {U"ちょっ", U"と"}},
                    // A mark alone after one code point cannot move anything.
                    WrapCase{"あ。", 10, {U"あ", U"。"}}));

TEST(TextLayout, GrowsHeightAsTheWidthShrinks) {
    const char* text = "the quick brown fox jumps over the lazy dog";
    float previous = 0;
    for (const float width : {500.0f, 200.0f, 100.0f, 50.0f}) {
        const TextBlock block = Lay(text, width);
        EXPECT_GT(block.size.y, previous) << "width " << width;
        EXPECT_LE(block.size.x, width);
        previous = block.size.y;
    }
}

TEST(TextLayout, CharacterSpacingWidensLinesAndWraps) {
    EXPECT_FLOAT_EQ(Lay("abc", 0, 4).size.x, 38);
    EXPECT_EQ(Lay("abcd", 45, 4).lines.size(), 2u);
}

TEST(TextLayout, ColourMarkupSplitsRunsAndIsNotDrawn) {
    TextStyle style;
    style.color = {1, 1, 1, 0.5f};
    const TextBlock block =
        TextLayout::Lay("a[ff0000]bc[00ff00]d[-]e[-]f", style, 20, [](char32_t) { return 10.0f; });
    ASSERT_EQ(block.lines.size(), 1u);
    const auto& runs = block.lines[0].runs;
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, U"a");
    EXPECT_EQ(runs[1].text, U"bc");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(runs[1].x, 10);
    EXPECT_EQ(runs[2].color, (Color{0, 1, 0, 0.5f}));
    // `[-]` returns to the colour before, then to the style's.
    EXPECT_EQ(runs[3].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(runs[4].color, style.color);
    EXPECT_FLOAT_EQ(block.size.x, 60);
}

TEST(TextLayout, BracketsThatAreNotMarkupAreText) {
    EXPECT_EQ(LineText(Lay("[12345] [-x] [gg0000]").lines[0]), U"[12345] [-x] [gg0000]");
    TextStyle plain;
    plain.markup = false;
    EXPECT_EQ(LineText(TextLayout::Lay("[ff0000]", plain, 20, [](char32_t) { return 1.0f; }).lines[0]),
              U"[ff0000]");
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(TextLayout::DecodeUtf8("a\xC3\xA9\xE6\x98\x9F\xF0\x9F\x8C\x9F"), U"aé星🌟");
    // A cut sequence, a stray continuation byte, an over-long form.
    EXPECT_EQ(TextLayout::DecodeUtf8("\xE6\x98"), U"\uFFFD\uFFFD");
    EXPECT_EQ(TextLayout::DecodeUtf8("\x80z"), U"\uFFFDz");
    EXPECT_EQ(TextLayout::DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
}

}  // namespace
}  // namespace hoshi::platform
