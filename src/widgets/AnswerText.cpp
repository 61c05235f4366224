/*
 * Prepares typed text for comparison and looks it up in an answer list byte for byte, so case and
 * inner spaces count.
 */
#include "widgets/AnswerText.h"

#include <algorithm>

namespace hoshi {

std::string TrimAnswer(std::string_view text) {
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    // Endings may be mixed, so each removal starts the tests again: "abc", a space, an ideographic
    // space and a line feed take three removals.
    for (;;) {
        if (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
            text.remove_suffix(1);
        } else if (text.ends_with(kIdeographicSpace)) {
            // This character is three bytes in UTF-8 and has to go as a whole, or a broken
            // character would remain.
            text.remove_suffix(kIdeographicSpace.size());
        } else {
            return std::string(text);
        }
    }
}

bool MatchesAnswer(const std::vector<std::string>& answers, const std::string& text) {
    return std::find(answers.begin(), answers.end(), text) != answers.end();
}

}  // namespace hoshi
