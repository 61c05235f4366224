#include "platform/render/TextLayout.h"

#include "platform/render/LineBreaks.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace hoshi::platform {
namespace {

struct Glyph {
    char32_t code;
    Color color;
    float advance;
};

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// `[rrggbb]` at `at`, as a colour.
std::optional<Color> ColorCode(const std::u32string& s, size_t at) {
    if (at + 8 > s.size() || s[at] != U'[' || s[at + 7] != U']') return std::nullopt;
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = HexDigit(s[at + 1 + i * 2]), lo = HexDigit(s[at + 2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channel[i] = hi * 16 + lo;
    }
    return Color{channel[0] / 255.0f, channel[1] / 255.0f, channel[2] / 255.0f, 1};
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Lays out one paragraph (the text between newlines) at a time. A line that would overflow
// breaks at its last phrase boundary, else at the last break the line rules allow, else
// before the code point that does not fit. Spaces hang past the
// edge and are dropped where a line wraps.
class LineBreaker {
public:
    LineBreaker(const TextStyle& style, TextBlock& block) : style_(style), block_(block) {}

    void Add(const Glyph& g) { paragraph_.push_back(g); }

    // Ends the paragraph at a newline or the end of the text.
    void Newline() {
        LayParagraph();
        offset_ += paragraph_.size();
        paragraph_.clear();
    }

private:
    void LayParagraph() {
        const size_t n = paragraph_.size();
        if (style_.wrap_width <= 0 || n == 0) {
            Emit(0, n);
            return;
        }
        std::u32string codes;
        for (const Glyph& g : paragraph_) codes.push_back(g.code);
        const std::vector<LineBreak> breaks = LineBreaks::Before(codes);
        size_t start = 0;
        while (start < n) {
            size_t i = start;
            float width = 0;
            for (; i < n; ++i) {
                const float w = width + (i > start ? style_.character_spacing : 0) + paragraph_[i].advance;
                if (i > start && w > style_.wrap_width && !IsSpace(paragraph_[i].code)) break;
                width = w;
            }
            const size_t end = i == n ? n : BreakBefore(breaks, start, i);
            Emit(start, end);
            start = end;
            while (start < n && IsSpace(paragraph_[start].code)) ++start;
        }
    }

    // Where the line from `start` breaks when the code point at `overflow` does not fit.
    size_t BreakBefore(const std::vector<LineBreak>& breaks, size_t start, size_t overflow) const {
        for (size_t i = overflow; i > start; --i)
            if (breaks[i] == LineBreak::Phrase) return i;
        for (size_t i = overflow; i > start; --i)
            if (breaks[i] == LineBreak::Char) return i;
        return overflow;
    }

    // Emits paragraph_[start, end) as a line, without the spaces that end a wrapped one.
    // Code points past the style's `shown` count keep their room but are not drawn.
    void Emit(size_t start, size_t end) {
        if (end < paragraph_.size())
            while (end > start && IsSpace(paragraph_[end - 1].code)) --end;
        TextLine line;
        float x = 0;
        for (size_t i = start; i < end; ++i) {
            const Glyph& g = paragraph_[i];
            if (i > start) x += style_.character_spacing;
            if (offset_ + i < style_.shown) {
                if (line.runs.empty() || !(line.runs.back().color == g.color)) line.runs.push_back({{}, g.color, x, 0});
                TextRun& run = line.runs.back();
                run.text.push_back(g.code);
                run.width = x + g.advance - run.x;
            }
            x += g.advance;
        }
        line.width = x;
        block_.lines.push_back(std::move(line));
    }

    const TextStyle& style_;
    TextBlock& block_;
    std::vector<Glyph> paragraph_;
    size_t offset_ = 0;  // code points of the paragraphs before this one
};

}  // namespace

std::u32string TextLayout::DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t code = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            else code = (code << 6) | (c & 0x3F);
        }
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (ok && (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
            ok = false;
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

TextBlock TextLayout::Lay(std::string_view text, const TextStyle& style, float line_height,
                          const Advance& advance) {
    TextBlock block;
    block.line_height = line_height;
    if (text.empty()) return block;

    const std::u32string codes = DecodeUtf8(text);
    std::vector<Color> colors{style.color};
    LineBreaker breaker(style, block);
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        if (style.markup && c == U'[') {
            if (const auto code = ColorCode(codes, i)) {
                colors.push_back({code->r, code->g, code->b, style.color.a});
                i += 7;
                continue;
            }
            if (i + 2 < codes.size() && codes[i + 1] == U'-' && codes[i + 2] == U']') {
                if (colors.size() > 1) colors.pop_back();
                i += 2;
                continue;
            }
        }
        if (c == U'\n') {
            breaker.Newline();
            continue;
        }
        if (c == U'\r') continue;
        breaker.Add({c, colors.back(), advance(c)});
    }
    breaker.Newline();

    for (const TextLine& line : block.lines) block.size.x = std::max(block.size.x, line.width);
    const auto n = static_cast<float>(block.lines.size());
    block.size.y = n * line_height + (n - 1) * style.line_spacing;
    return block;
}

}  // namespace hoshi::platform
