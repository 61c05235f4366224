/*
 * Cuts script text into numbered lines of words and reads numbers from words within fixed limits.
 * Parse takes one line at a time, trims it and has SplitWords divide it. Bad text makes Parse
 * throw with the line number, while the number readers return none and leave the message to the
 * command.
 */
#include "app/PlayScript.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/core/TextFile.h"

namespace hoshi {
namespace {

// Counting '\r' as blank lets files with Windows line ends be read without a stray character on
// the last word.
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<double> Finite(const std::string& word) {
    double v = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    // The whole word must be used up: "3s" stops at the s and is refused. The finite test is
    // needed because from_chars accepts "inf" and "nan".
    if (ec != std::errc{} || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::string PlayScript::ReadFile(const std::string& path) {
    std::string why;
    std::optional<std::string> text = platform::ReadTextFile(path, why);
    if (!text) throw std::runtime_error("cannot be read: " + why);
    return std::move(*text);
}

std::optional<double> PlayScript::Seconds(const std::string& word) {
    const auto v = Finite(word);
    if (!v || *v < 0 || *v > kMaxSeconds) return std::nullopt;
    return v;
}

std::optional<int> PlayScript::Count(const std::string& word) {
    const auto v = Finite(word);
    // Reading through a double makes "1e2" a count of 100, while "2.5" is refused. The range test
    // comes first, so the cast to int cannot overflow.
    if (!v || *v < 0 || *v > kMaxCount || *v != std::floor(*v)) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<double> PlayScript::Coordinate(const std::string& word) {
    const auto v = Finite(word);
    if (!v || std::fabs(*v) > kMaxCoordinate) return std::nullopt;
    return v;
}

bool PlayScript::SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (Blank(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        // A quote opens only at the start of a word, and its closing quote ends the word: "a"b
        // gives a and b. An empty pair gives an empty word.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                    continue;
                }
                word += c;
            }
            if (!closed) {
                error = "a quote is not closed";
                return false;
            }
        } else {
            while (i < line.size() && !Blank(line[i])) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

std::vector<PlayLine> PlayScript::Parse(std::string_view text) {
    std::vector<PlayLine> lines;
    int number = 0;
    // The second condition gives empty text one round. Skipped lines are counted too, so numbers
    // match the file.
    while (!text.empty() || number == 0) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        PlayLine out{number, std::string(line), {}};
        std::string error;
        if (!SplitWords(line, out.words, error))
            throw std::runtime_error("line " + std::to_string(number) + ": " + out.text + ": " + error);
        lines.push_back(std::move(out));
    }
    return lines;
}

}  // namespace hoshi
