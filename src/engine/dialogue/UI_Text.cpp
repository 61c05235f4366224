/*
 * Turns a dialogue line into label text, either spread over time or all at once. Both ways look
 * the line up, clear the old gimmick marker, let TextRebuild write the tags into the text as
 * bracket marks, and reset the label through StartLine. The timed way then runs one TextScroll
 * routine per row and waits for each, with `row_reveal` holding the current one so that StopReveal
 * can end it. `text_completed` turns false in StartLine and true once the line is out, and
 * TextScroll stops when it sees it true.
 */
#include "engine/dialogue/UI_Text.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {

using platform::Label;
using platform::Ref;
using platform::Routine;
using platform::WaitSeconds;

namespace {

// Every occurrence of `from` in `text` replaced by `to`, scanning left to right.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty `from` would match at every position, so the text is returned unchanged.
    if (from.empty()) return text;
    // The search resumes after the inserted text. Decorated words contain the word itself, so
    // resuming at `at` would match it again without end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Bytes of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
    // The lead byte gives the length: 0xE3 means 3, 0xC3 means 2. ASCII, continuation bytes and
    // 0xF8 upwards count as one, so the result is never zero and the reveal always advances.
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// "[w0.1]" → 0.1: the number its digits and points form; `fallback` when they form none.
float MarkWait(const std::string& mark, float fallback) {
    std::string number;
    for (char c : mark)
        if ((c >= '0' && c <= '9') || c == '.') number += c;
    if (number.empty()) return fallback;
    char* end = nullptr;
    const float seconds = std::strtof(number.c_str(), &end);
    // Digits and points may still form no number, as "." does; strtof then consumes nothing and
    // the fallback applies.
    return end == number.c_str() ? fallback : seconds;
}

constexpr float kTextBesidePortrait = 160;  // the text label's edge beside a face window
constexpr float kTextMargin = 20;           // its edge where no portrait stands

// The row as the reveal leaves it in the label: speed marks ("[w…]", "[/w…]") taken out, every
// other mark kept. Marks are found as the reveal finds them, "[" to the next "]".
std::string WithoutSpeedMarks(const std::string& row) {
    std::string out;
    for (std::size_t i = 0; i < row.size();) {
        // A "[" with no "]" after it is ordinary text and is kept.
        const std::size_t close = row[i] == '[' ? row.find(']', i) : std::string::npos;
        if (close == std::string::npos) {
            out += row[i++];
            continue;
        }
        const std::string mark = row.substr(i, close - i + 1);
        if (mark.find("[w") == std::string::npos && mark.find("[/w") == std::string::npos) out += mark;
        i = close + 1;
    }
    return out;
}

}  // namespace

void UI_Text::Describe(platform::TypeBuilder<UI_Text>& t) {
    t.field("text_labels", &UI_Text::text_labels);
    t.field("name_box", &UI_Text::name_box);
    t.field("name_labels", &UI_Text::name_labels);
}

std::vector<std::string> UI_Text::TextLineSplit(const std::string& text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        rows.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    rows.push_back(text.substr(start));
    return rows;
}

std::string UI_Text::TextRebuild(const TextParameter& line, bool skip) {
    // The name goes in before the tags are applied, so a tag can target the player's name.
    std::string text = ReplaceAll(line.text, "#C", platform::PrefStore::Default().GetString("キャラ名"));
    std::vector<std::pair<std::string, std::string>> contexts;
    for (const TextTag& tag : line.tags) {
        const std::size_t slash = tag.target.find('/');
        // "sea/blue sea" gives the word "sea" and the context "blue sea"; without a slash the
        // whole target is both.
        const std::string word = slash == std::string::npos ? tag.target : tag.target.substr(0, slash);
        const std::string context = slash == std::string::npos ? tag.target : tag.target.substr(slash + 1);
        if (tag.tag_code.find('[') == std::string::npos) {
            // A marker adds nothing to the text, and with several markers the last one stays.
            text_gimmic = tag.tag_code;
            continue;
        }
        std::string decorated;
        if (tag.tag_code.find("[w") != std::string::npos) {
            if (skip) continue;
            decorated = tag.tag_code + word + "[/w]";
        } else {
            decorated = tag.tag_code + word + "[-]";
        }
        // With "[ff0000]" on that target, "blue sea" maps to "blue [ff0000]sea[-]", and a "sea"
        // elsewhere stays plain.
        contexts.emplace_back(context, ReplaceAll(context, word, decorated));
    }
    // Replacements run in tag order on text that earlier ones may have changed, so a context
    // broken up by an inserted mark no longer matches.
    for (const auto& [context, replacement] : contexts) text = ReplaceAll(std::move(text), context, replacement);
    return text;
}

const TextParameter* UI_Text::LineToShow(const Label* label, const TextEvent& event, int n) const {
    if (label && n >= 0 && static_cast<std::size_t>(n) < event.parameters.size()) return &event.parameters[n];
    platform::Debug::LogWarning("dialogue: no text label on " + Object()->Path() + " or no line " + std::to_string(n) +
                                " in " + event.event_name);
    return nullptr;
}

void UI_Text::StartLine(Label& label, std::string full_text) {
    label.text.clear();
    label.full_text = std::move(full_text);
    text_completed = false;
    StopReveal();
}

void UI_Text::KeepClearOfPortraits(bool left, bool right) {
    if (!text_labels) return;
    // The right offset is negative because it runs inward from the right edge: a portrait only on
    // the left gives 160 and -20.
    text_labels->left_anchor.offset = left ? kTextBesidePortrait : kTextMargin;
    text_labels->right_anchor.offset = -(right ? kTextBesidePortrait : kTextMargin);
}

void UI_Text::StopReveal() {
    if (row_reveal) StopRoutine(row_reveal);
    row_reveal = {};
}

Routine UI_Text::TextScrollShow(Label* label, const TextEvent& event, int n) {
    const TextParameter* line = LineToShow(label, event, n);
    if (!line) co_return;
    // TextRebuild sets the marker but never clears it, so the previous line's would otherwise
    // carry over.
    text_gimmic.clear();
    const std::vector<std::string> rows = TextLineSplit(TextRebuild(*line, false));
    std::string full_text;
    // Newlines are joined in just as the loop below adds them, so `full_text` matches what the
    // label holds at the end.
    for (std::size_t i = 0; i < rows.size(); ++i) full_text += (i > 0 ? "\n" : "") + WithoutSpeedMarks(rows[i]);
    // The label may go away during a wait, so it is tested through this reference before each
    // later write.
    const Ref<Label> target(label);
    StartLine(*label, std::move(full_text));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        row_reveal = StartRoutine(TextScroll(label, rows[i]));
        co_await row_reveal;
        if (i + 1 < rows.size() && target) target->text += '\n';
    }
    text_completed = true;
}

void UI_Text::TextSkipShow(Label* label, const TextEvent& event, int n) {
    const TextParameter* line = LineToShow(label, event, n);
    if (!line) return;
    text_gimmic.clear();
    std::string text = TextRebuild(*line, true);
    // StartLine ends any running reveal before the text is set, so no old routine can append to
    // it. The empty `full_text` drops the previous line's.
    StartLine(*label, {});
    label->text = std::move(text);
    text_completed = true;
}

Routine UI_Text::TextScroll(Label* label, std::string row) {
    const Ref<Label> target(label);
    // Each row starts at the default speed; a speed mark does not carry over from the row before.
    float wait = default_wait;
    std::size_t i = 0;
    while (i < row.size() && !text_completed && target) {
        if (row[i] == '[') {
            const std::size_t close = row.find(']', i);
            // A closed mark is handled whole and skips the wait below. An unclosed "[" drops
            // through and is revealed like any other character.
            if (close != std::string::npos) {
                const std::string mark = row.substr(i, close - i + 1);
                if (mark.find("[w") != std::string::npos)
                    wait = MarkWait(mark, default_wait);
                else if (mark.find("[/w") != std::string::npos)
                    wait = default_wait;
                else
                    target->text += mark;
                i = close + 1;
                continue;
            }
        }
        // The cap keeps a multi-byte sequence cut off at the end of the row from moving `i` past
        // it.
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(row[i])), row.size() - i);
        target->text.append(row, i, length);
        i += length;
        co_await WaitSeconds{wait};
    }
}

}  // namespace hoshi
