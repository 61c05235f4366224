/*
 * Checks what a Label shows and how large it becomes. The tests set the text and options, run
 * Layout against a RecordingRenderer, whose code points are squares of the font size, and read the
 * size back. Expected heights are therefore plain multiples of the font size plus spacing.
 */
#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "RecordingRenderer.h"
#include "UiFixture.h"

namespace hoshi::platform::test {
namespace {

class LabelTest : public UiFixture {
protected:
    SceneObject* obj = Make("label", nullptr, {100, 10});
    Label* label = obj->AddComponent<Label>();
    RecordingRenderer renderer;
};

struct MarkupCase {
    const char* text;
    // UTF-32 holds one element per code point, while the input text is UTF-8.
    const char32_t* shown;
};

TEST_F(LabelTest, MarkupIsReadNotShown) {
    // A tag is taken out when its brackets hold six hex digits or a single "-"; other brackets
    // stay in the text. The colours themselves are not checked here.
    const MarkupCase cases[] = {
        {"plain", U"plain"},
        {"[ff0000]鍵[-]を拾った", U"鍵を拾った"},
        {"[ff0000]a[00ff00]b[-]c[-]d", U"abcd"},           // nested colours
        {"[-]closing without opening", U"closing without opening"},
        {"a[b", U"a[b"},                                    // "[" that opens nothing
        {"[ff00]short", U"[ff00]short"},                    // too few digits: shown
        {"[gg0000]x", U"[gg0000]x"},                        // not hex: shown
        {"tail[", U"tail["},
        {"行1\n[0000ff]行2[-]", U"行1\n行2"},
        {"星降る", U"星降る"},                              // three code points, nine bytes
    };
    for (const MarkupCase& c : cases) {
        label->text = c.text;
        EXPECT_EQ(label->VisibleText(), std::u32string(c.shown)) << c.text;
    }
}

TEST_F(LabelTest, JapaneseTextWrapsByCodePointNotByte) {
    // Ten code points of 10 pixels at a width of 45: four per line, three lines.
    label->text = "あいうえおかきくけこ";
    label->font_size = 10;
    label->grow_height = true;
    obj->size = {45, 0};
    label->Layout(renderer);
    EXPECT_FLOAT_EQ(label->Size().y, 30);
    EXPECT_FLOAT_EQ(label->Size().x, 45);
}

struct GrowCase {
    const char* name;
    const char* text;
    float width;
    bool wrap;
    float line_spacing;
    float height;
};

TEST_F(LabelTest, HeightGrowsToFitTheText) {
    // With a font size of 10, a width of 35 fits three characters, so "abc def ghi" takes three
    // lines, 30 high. Spacing counts between lines: 3 × 10 + 2 × 5 = 40.
    const GrowCase cases[] = {
        {"one line", "ab", 100, true, 0, 10},
        {"breaks at the space", "abc def ghi", 35, true, 0, 30},
        {"newlines count", "a\nb\nc\nd", 100, true, 0, 40},
        {"line spacing between lines only", "a\nb\nc", 100, true, 5, 40},
        {"no wrap keeps one line", "abc def ghi", 35, false, 0, 10},
        {"markup takes no room", "[ff0000]abc[-] def", 35, true, 0, 20},
        {"empty text has no height", "", 100, true, 0, 0},
    };
    for (const GrowCase& c : cases) {
        label->text = c.text;
        label->font_size = 10;
        label->wrap = c.wrap;
        label->line_spacing = c.line_spacing;
        label->grow_height = true;
        // The start height of 999 is far from the expected ones, so Layout has to shrink the label
        // too. The rows share one label, which is why each sets its options anew.
        obj->size = {c.width, 999};
        label->Layout(renderer);
        EXPECT_FLOAT_EQ(label->Size().y, c.height) << c.name;
        EXPECT_FLOAT_EQ(label->Size().x, c.width) << c.name;
    }
}

TEST_F(LabelTest, FixedHeightStaysWhenNotGrowing) {
    label->text = "abc def ghi";
    label->font_size = 10;
    // The text needs three lines at this width, 30 high, yet 12 must stay. Wrapping still follows
    // the object's width.
    obj->size = {35, 12};
    label->Layout(renderer);
    EXPECT_FLOAT_EQ(label->Size().y, 12);
    EXPECT_FLOAT_EQ(label->Style().wrap_width, 35);
}

}  // namespace
}  // namespace hoshi::platform::test
