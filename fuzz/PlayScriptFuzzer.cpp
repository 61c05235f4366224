// The play-script reader: lines, comments, words and quotes. An unclosed quote is a
// std::runtime_error naming the line; anything else escaping, a crash or a hang is a fault.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "app/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const hoshi::PlayLine& line : hoshi::PlayScript::Parse(text))
            if (line.words.empty() || line.number < 1) __builtin_trap();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
