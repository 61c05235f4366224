#pragma once
#include <optional>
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
    // The text of the script file. Throws std::runtime_error when it is missing, a folder or
    // unreadable.
    static std::string ReadFile(const std::string& path);

    // Numbers a script may give. Anything else — not a number, infinite, NaN, or past the
    // limit — reads as none, and the command fails with its line.
    static constexpr double kMaxSeconds = 600;      // waits, time-outs, settle: ten minutes of scene time
    static constexpr int kMaxCount = 10000;          // repeat limits
    static constexpr double kMaxCoordinate = 100000;  // screen points, either sign
    static std::optional<double> Seconds(const std::string& word);
    static std::optional<int> Count(const std::string& word);
    static std::optional<double> Coordinate(const std::string& word);
};

}  // namespace hoshi
