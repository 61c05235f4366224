/*
 * Turns bytes into Base64 text and back, three bytes to four characters at a time. Encode indexes
 * the alphabet directly, and Decode uses a reverse table built from that same alphabet at compile
 * time, so the two cannot disagree.
 */
#include "core/Base64.h"

#include <array>
#include <cstdint>

namespace hoshi {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes outside the alphabet map to -1. "=" is one of them, so Decode rejects padding anywhere but
// in the last one or two positions.
constexpr std::array<int, 256> MakeValues() {
    std::array<int, 256> values{};
    for (int& v : values) v = -1;
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = i;
    return values;
}

constexpr std::array<int, 256> kValues = MakeValues();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The bytes a short last group lacks stay zero: "Ma" gives the group 0x4D6100, indexes 19,
        // 22 and 4, and so "TWE=".
        const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (n > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += n > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        std::uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            int value = 0;
            if (k < 4 - padding) {
                value = kValues[static_cast<unsigned char>(text[i + k])];
                if (value < 0) return std::nullopt;
            }
            // A padded position still shifts in six zero bits, which keeps the bytes at fixed
            // places. "TWF=" gives 0x4D6140, whose low byte is not zero, so it is refused.
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        // Bits the padding leaves unused must be zero, or two texts would decode alike.
        if ((padding == 1 && (group & 0xff)) || (padding == 2 && (group & 0xffff))) return std::nullopt;
        out += static_cast<char>((group >> 16) & 0xff);
        if (padding < 2) out += static_cast<char>((group >> 8) & 0xff);
        if (padding < 1) out += static_cast<char>(group & 0xff);
    }
    return out;
}

}  // namespace hoshi
