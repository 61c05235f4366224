/*
 * Loads hint files into one map and answers look-ups from it. Init sets the stage and hands over
 * to TextDL, which passes each kind to ReadKind; DataDeserialize cuts the file's text and AddEntry
 * stores each piece. The map is never cleared here, so later reads add to it or overwrite equal
 * keys. GetData reads the map alone, so texts must be loaded before they are asked for.
 */
#include "hints/HintTextDL.h"

#include <cstdio>

#include "platform/core/TextFile.h"
#include "platform/log/Debug.h"
#include "platform/settings/Folders.h"

namespace hoshi {

using platform::Debug;

namespace {

constexpr std::string_view kEquals = "＝";  // U+FF1D, three bytes in UTF-8
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kLineBreakCode = "0x0A";

// Pads but never cuts: 5 gives "05" and 123 gives "123".
std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

// The search resumes after the inserted text, so a replacement is not scanned again. The text to
// find must not be empty.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Code points in UTF-8 text (continuation bytes not counted).
std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

void HintTextDL::Describe(platform::TypeBuilder<HintTextDL>& t) {
    t.base<HintTextPort>();
    t.field("splittags", &HintTextDL::splittags);
    t.field("stageid", &HintTextDL::stageid);
}

// Not a coroutine itself: the stage is set during the call, before the returned routine is
// awaited.
platform::Routine HintTextDL::Init(int stage, std::vector<std::string> kinds) {
    stageid = stage;
    return TextDL(std::move(kinds));
}

// The asset folder is a plain folder on every platform the game runs on, so each file is read
// whole at once; the routine still reads the kinds one after another, in the order given.
platform::Routine HintTextDL::TextDL(std::vector<std::string> kinds) {
    for (const std::string& kind : kinds) ReadKind(kind);
    co_return;
}

void HintTextDL::ReadKind(const std::string& kind) {
    const auto location = platform::Folders::Assets() / "hint" / (kind + ".txt");
    Debug::Log("ヒントDL === Android");
    Debug::Log(location.string());
    std::string why;
    const auto text = platform::ReadTextFile(location, why);
    // A file that cannot be read costs only its own kind; TextDL goes on with the next.
    if (!text) {
        Debug::LogWarning("hint texts " + location.string() + ": " + why + "; the " + kind + " texts read None");
        return;
    }
    DataDeserialize(*text);
}

void HintTextDL::DataDeserialize(const std::string& dldata) {
    std::string_view rest = dldata;
    // A byte order mark left in place would become part of the first key, and look-ups would miss
    // it.
    if (rest.substr(0, kBom.size()) == kBom) rest.remove_prefix(kBom.size());
    while (!rest.empty()) {
        std::size_t cut = std::string_view::npos;
        std::size_t cut_size = 0;
        for (const std::string& tag : splittags) {
            // An empty separator would match at position 0 with size 0, and the loop would never
            // advance.
            if (tag.empty()) continue;
            const std::size_t at = rest.find(tag);
            // The earliest separator wins, and on a tie the one listed first. With ";" listed
            // before ";\n", "a;\nb" leaves "\nb".
            if (at < cut) {
                cut = at;
                cut_size = tag.size();
            }
        }
        const std::string_view entry = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + cut_size);
        AddEntry(std::string(entry));
    }
}

void HintTextDL::AddEntry(const std::string& entry) {
    const std::string bare = WithoutLineBreaks(entry);
    // Past this check the entry has a character other than CR and LF, so the position used in the
    // comment test below is valid.
    if (CodePoints(bare) < 2) {
        Debug::Log("hint texts: " + (bare.empty() ? std::string("an empty entry") : "the too short entry \"" + bare + "\"") +
                   " skipped");
        return;
    }
    // A comment may follow the line break of a separator that does not end with one.
    if (entry.compare(entry.find_first_not_of("\r\n"), 2, "//") == 0) return;
    const std::size_t first = entry.find(kEquals);
    if (first == std::string::npos) {
        Debug::Log("hint texts: no ＝ in \"" + entry + "\"");
        datas["hint_" + TwoDigits(stageid)] = kNone;
        return;
    }
    // Offsets are in bytes. In "answer_05＝Look0x0Aup＝note", first is 9, from is 12 and second is
    // 22, so the value is "Look0x0Aup".
    const std::size_t from = first + kEquals.size();
    const std::size_t second = entry.find(kEquals, from);
    std::string value = entry.substr(from, second == std::string::npos ? std::string::npos : second - from);
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
    // Done after the trimming, so a line break written as a code at the end of the text survives.
    ReplaceAll(value, kLineBreakCode, "\n");
    datas[WithoutLineBreaks(std::string_view(entry).substr(0, first))] = std::move(value);
}

std::string HintTextDL::GetData(const std::string& kind) { return GetData(kind, stageid); }

std::string HintTextDL::GetData(const std::string& kind, int index) const {
    const auto found = datas.find(kind + "_" + TwoDigits(index));
    // An entry stored with an empty value returns an empty string, not "None".
    return found == datas.end() ? kNone : found->second;
}

void HintTextDL::DataDebugLog() const { Debug::Log("hint text load ok"); }

}  // namespace hoshi
