/*
 * Reads the questionnaire text line by line into switches and stored lines. Each line is cleaned,
 * skipped if it is a comment or too short, and split at slashes into a tag and its fields. The
 * first incomplete line ends the parse with an error.
 */
#include "questionnaire/QuestionnaireText.h"

namespace hoshi::UIQuestionnaire {
namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a three-byte kana counts
// as one.
std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string CleanLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    line.remove_prefix(first);
    // "\r" too: a file saved with Windows line ends would otherwise keep it on every line.
    const std::size_t last = line.find_last_not_of("\n\r ,\t");
    // Trailing commas go too, so "a,b,," yields two options, not four.
    line = line.substr(0, last == std::string_view::npos ? 0 : last + 1);
    std::string out(line);
    for (char& c : out)
        if (c == '$') c = '\n';
    return out;
}

// Empty parts are kept and at least one part is returned, so the tag at index 0 always exists.
std::vector<std::string> Split(const std::string& s, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = s.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(s.substr(start, at - start));
    parts.push_back(s.substr(start));
    return parts;
}

}  // namespace

QuestionnaireText QuestionnaireText::Parse(std::string_view text) {
    QuestionnaireText out;
    int number = 0;
    for (const std::string& raw : Split(std::string(text), '\n')) {
        // Skipped lines count as well, so error messages give the position in the file.
        ++number;
        const std::string line = CleanLine(raw);
        // A "//" anywhere drops the whole line, not just the rest of it.
        if (line.find("//") != std::string::npos || CodePoints(line) < 2) continue;
        const std::vector<std::string> fields = Split(line, '/');
        const std::string& tag = fields[0];
        const auto missing = [&](const char* what) {
            out.error = "questionnaire.txt line " + std::to_string(number) + ": \"" + tag + "\" has no " + what;
            return out;
        };
        if (fields.size() < 2) return missing(tag == kSwitchTag ? "switch" : "text after its tag");
        // A switch containing "オフ" turns the questionnaire off; other text turns it on.
        if (tag == kSwitchTag) {
            (fields[1].find("オフ") != std::string::npos ? out.switched_off : out.switched_on) = true;
        } else if (tag == kTitleTag || tag == kLastTag) {
            out.lines.push_back(LineData::Heading(tag, fields[1], fields.size() > 2 ? fields[2] : ""));
        } else if (tag == kInputSpaceTag) {
            out.lines.push_back(LineData::Question(tag, fields[1], {""}));
        } else {
            if (fields.size() < 3) return missing("options");
            out.lines.push_back(LineData::Question(tag, fields[1], Split(fields[2], ',')));
        }
    }
    return out;
}

}  // namespace hoshi::UIQuestionnaire
