#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace hoshi::platform {

// Where a line may break inside a paragraph of text (markup already removed, no newlines).
enum class LineBreak : std::uint8_t {
    None,    // the rules keep the two code points together
    Char,    // allowed: Japanese strict line rules (no line starts with 」。、）… or small kana,
             // none ends with 「（, 「……」 and —— stay whole), and spaces in Latin text
    Phrase,  // allowed and preferred: between phrases, so that a word is not cut
};

// The Unicode line-breaking rules with the Japanese strict tailoring, and Japanese phrase
// boundaries, through ICU's line break iterators. Results are cached per paragraph: labels
// lay their text out every frame. Frame-thread use; each thread has its own iterators.
class LineBreaks {
public:
    // Entry i says whether a line may break before code point i; entry 0 is always None.
    static std::vector<LineBreak> Before(std::u32string_view paragraph);
};

}  // namespace hoshi::platform
