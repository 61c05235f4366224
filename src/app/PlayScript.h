#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hoshi {

// One command of a play script.
struct PlayLine {
    int number = 0;          // 1-based line in the file
    std::string text;        // the line as written, trimmed
    std::vector<std::string> words;  // the command, then its arguments
};

// Reads play scripts: one command a line; blank lines and lines whose first non-blank
// character is '#' are skipped. Words are separated by blanks; a word in double quotes keeps
// its blanks (`wait-log "Flick : Right" 3`), with \" and \\ standing for " and \.
class PlayScript {
public:
    // Throws std::runtime_error "line N: ..." for an unterminated quote.
    static std::vector<PlayLine> Parse(std::string_view text);
    // The words of one line; false with `error` set for an unterminated quote.
    static bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error);
};

}  // namespace hoshi
