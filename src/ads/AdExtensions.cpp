/*
 * Stateless helpers for colours, text, call logging and exceptions, plus a guess at the encoding
 * of Japanese bytes. The guess is the one path with several steps: GetCode first settles UTF-16,
 * binary and plain ASCII from single bytes, then looks for JIS escapes. Only what is left goes to
 * three scores, each counting the bytes that form multi-byte characters in one encoding.
 */
#include "ads/AdExtensions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "ads/AdDebug.h"
#include "ads/AdException.h"
#include "platform/log/Debug.h"

namespace hoshi::AdExtension {
namespace {

bool In(std::uint8_t b, std::uint8_t low, std::uint8_t high) { return b >= low && b <= high; }

// The clamp keeps each result within two hex digits; 0.5 gives 127.5, floored to 127 and written
// 7F.
int Component(float c) { return std::clamp(static_cast<int>(std::floor(c * 255)), 0, 255); }

bool HasJisEscape(std::span<const std::uint8_t> bytes) {
    static const std::vector<std::vector<std::uint8_t>> escapes = {
        {0x1B, 0x24, 0x40}, {0x1B, 0x24, 0x42}, {0x1B, 0x28, 0x42},       {0x1B, 0x28, 0x49},
        {0x1B, 0x28, 0x4A}, {0x1B, 0x24, 0x28, 0x44}, {0x1B, 0x26, 0x40, 0x1B, 0x24, 0x42}};
    return std::any_of(escapes.begin(), escapes.end(), [&](const auto& escape) {
        return std::search(bytes.begin(), bytes.end(), escape.begin(), escape.end()) != bytes.end();
    });
}

// Counts bytes covered by lead-and-trail pairs. A matched pair is stepped over whole, so that its
// trail byte isn't taken for the next lead.
int ShiftJisScore(std::span<const std::uint8_t> b) {
    int score = 0;
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
        if ((In(b[i], 0x81, 0x9F) || In(b[i], 0xE0, 0xFC)) && (In(b[i + 1], 0x40, 0x7E) || In(b[i + 1], 0x80, 0xFC))) {
            score += 2;
            ++i;
        }
    }
    return score;
}

int EucScore(std::span<const std::uint8_t> b) {
    int score = 0;
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
        if ((In(b[i], 0xA1, 0xFE) && In(b[i + 1], 0xA1, 0xFE)) || (b[i] == 0x8E && In(b[i + 1], 0xA1, 0xDF))) {
            score += 2;
            ++i;
        } else if (i + 2 < b.size() && b[i] == 0x8F && In(b[i + 1], 0xA1, 0xFE) && In(b[i + 2], 0xA1, 0xFE)) {
            score += 3;
            i += 2;
        }
    }
    return score;
}

// The single character E3 81 82 scores 3 here, but 2 as Shift_JIS, where E3 81 is a valid pair,
// and 0 as EUC, so UTF-8 wins.
int Utf8Score(std::span<const std::uint8_t> b) {
    int score = 0;
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
        if (In(b[i], 0xC0, 0xDF) && In(b[i + 1], 0x80, 0xBF)) {
            score += 2;
            ++i;
        } else if (i + 2 < b.size() && In(b[i], 0xE0, 0xEF) && In(b[i + 1], 0x80, 0xBF) && In(b[i + 2], 0x80, 0xBF)) {
            score += 3;
            i += 2;
        }
    }
    return score;
}

}  // namespace

void AdExtensions::MethodCall(std::string_view value, std::source_location where) {
    AdDebug::Log(std::filesystem::path(where.file_name()).filename().string() + ":" + std::string(value) + "(" +
                 std::to_string(where.line()) + ")");
}

std::string AdExtensions::ColorToUInt(platform::Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", Component(color.r), Component(color.g), Component(color.b));
    return text;
}

platform::Color AdExtensions::ColorCodeToColor(std::uint32_t code) {
    // The cast comes before the division; in whole numbers anything below 255 would become 0.
    return {static_cast<float>((code >> 16) & 0xFF) / 255, static_cast<float>((code >> 8) & 0xFF) / 255,
            static_cast<float>(code & 0xFF) / 255, 1};
}

bool AdExtensions::MultipleContains(std::string_view text, const std::vector<std::string>& strs) {
    // An empty string in the list matches any text; an empty list matches none.
    return std::any_of(strs.begin(), strs.end(), [&](const std::string& s) { return text.find(s) != std::string_view::npos; });
}

void AdExtensions::ExceptionCheck(const std::function<void()>& action, const std::function<void()>& finallyaction) {
    // The failure is held, not rethrown at once, so that finallyaction runs first. An empty action
    // throws too and is wrapped the same way.
    std::exception_ptr failure;
    try {
        action();
    } catch (...) {
        failure = std::current_exception();
    }
    if (finallyaction) finallyaction();
    if (failure) throw AdException("Ad Exception", failure);
}

std::string AdExtensions::ToTitleCase(std::string_view text) {
    std::string out(text);
    bool start = true;
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u) && u < 0x80) {
            c = static_cast<char>(start ? std::toupper(u) : std::tolower(u));
            start = false;
        } else {
            // A digit, an apostrophe or a non-ASCII byte continues the word: "DON'T 3RD" gives
            // "Don't 3rd".
            start = !(u >= 0x80 || std::isdigit(u) || c == '\'');
        }
    }
    return out;
}

std::optional<TextEncoding> AdExtensions::GetCode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return TextEncoding::Ascii;
    bool binary = false;
    bool not_ascii = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        // Returns even when binary is already set, which is why that flag isn't acted on inside
        // the loop: FF FE 41 00 42 00 sets it at FF, then 00 before 42 decides for UTF-16.
        if (b == 0x00 && i + 1 < bytes.size() && bytes[i + 1] < 0x80) return TextEncoding::Utf16;
        if (b <= 0x06 || b == 0x7F || b == 0xFF) binary = true;
        // ESC counts here because JIS text may hold no byte of 0x80 or above.
        if (b == 0x1B || b >= 0x80) not_ascii = true;
    }
    if (binary) return std::nullopt;
    if (!not_ascii) return TextEncoding::Ascii;
    if (HasJisEscape(bytes)) return TextEncoding::Jis;
    const int sjis = ShiftJisScore(bytes), euc = EucScore(bytes), utf8 = Utf8Score(bytes);
    platform::Debug::Log("sjis = " + std::to_string(sjis) + ", euc = " + std::to_string(euc) +
                         ", utf8 = " + std::to_string(utf8));
    if (euc > sjis && euc > utf8) return TextEncoding::EucJp;
    if (sjis > euc && sjis > utf8) return TextEncoding::ShiftJis;
    if (utf8 > sjis && utf8 > euc) return TextEncoding::Utf8;
    // A tie for the top score, all zeros included, stays undecided.
    return std::nullopt;
}

}  // namespace hoshi::AdExtension
