#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hoshi {

// The text an answer input takes in, without what a phone keyboard leaves at its end: line
// feeds (U+000A), spaces (U+0020) and ideographic spaces (U+3000) are removed from the back
// while they last. Nothing else is touched, so inner spaces and leading ones stay.
std::string TrimAnswer(std::string_view text);

// Whether `text` is exactly one of `answers` (an empty list never matches).
bool MatchesAnswer(const std::vector<std::string>& answers, const std::string& text);

}  // namespace hoshi
