#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace hoshi {

// Standard Base64 (RFC 4648: "+" and "/", "=" padding, no line breaks). The decoder is strict:
// it accepts exactly what the encoder can write — a length that is a multiple of four, no
// whitespace or other characters, padding only at the end, and no stray bits in the last
// character — so a damaged stored value is noticed instead of read as something else.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Nothing when the text is not canonical Base64.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace hoshi
