#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hoshi {

// The characters of a UTF-8 text, each as its own text ("星が" -> "星", "が"): what is typed
// out or popped up one character at a time. A stray continuation byte stays with the
// character before it.
inline std::vector<std::string> Utf8Chars(std::string_view text) {
    std::vector<std::string> out;
    for (char c : text) {
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (continuation && !out.empty())
            out.back() += c;
        else
            out.emplace_back(1, c);
    }
    return out;
}

}  // namespace hoshi
