#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"

namespace hoshi::platform {

// Text broken into lines, each line into runs of one colour. Positions are in virtual
// pixels from the block's top-left.
struct TextRun {
    std::u32string text;
    Color color;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float line_height = 0;
    Vec2 size;
    // Top of line `i` from the block's top.
    float LineTop(size_t i, float line_spacing) const {
        return static_cast<float>(i) * (line_height + line_spacing);
    }
};

// Lays out UTF-8 text by code point: explicit newlines, colour markup, and wrapping to the
// style's width where the line rules allow (LineBreaks: Japanese strict rules, preferring
// phrase boundaries). The markup is read before the breaks are found, so it never takes
// room or changes a break. Bytes that are not UTF-8 read as U+FFFD. Knows nothing of fonts:
// the caller supplies each code point's advance.
class TextLayout {
public:
    using Advance = std::function<float(char32_t)>;

    static TextBlock Lay(std::string_view text, const TextStyle& style, float line_height,
                         const Advance& advance);
    static std::u32string DecodeUtf8(std::string_view text);
};

}  // namespace hoshi::platform
