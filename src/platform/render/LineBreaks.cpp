#include "platform/render/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/log/Debug.h"

namespace hoshi::platform {
namespace {

// The cache is dropped whole when it grows past this many paragraphs (a scene shows far
// fewer; a long back log or a typing field may add many).
constexpr std::size_t kCacheLimit = 512;

struct Iterators {
    std::unique_ptr<icu::BreakIterator> strict;
    std::unique_ptr<icu::BreakIterator> phrase;
    std::unordered_map<std::u32string, std::vector<LineBreak>> cache;
};

std::unique_ptr<icu::BreakIterator> Create(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
    if (U_FAILURE(status)) {
        Debug::LogError(std::string("line breaking: no ICU line iterator for \"") + locale + "\": " +
                        u_errorName(status) + " (is ICU's data library installed?)");
        return nullptr;
    }
    return it;
}

Iterators& ThreadIterators() {
    thread_local Iterators its{Create("ja@lb=strict"), Create("ja@lb=strict;lw=phrase"), {}};
    return its;
}

// Sets every boundary `it` reports inside the text from `from` to `to`; `unit_to_code` maps
// UTF-16 offsets to code point indices.
void Mark(icu::BreakIterator* it, const icu::UnicodeString& text, const std::vector<std::size_t>& unit_to_code,
          LineBreak from, LineBreak to, std::vector<LineBreak>& breaks) {
    if (!it) return;
    it->setText(text);
    for (int32_t at = it->next(); at != icu::BreakIterator::DONE; at = it->next()) {
        if (at <= 0 || at >= text.length()) continue;
        LineBreak& entry = breaks[unit_to_code[static_cast<std::size_t>(at)]];
        if (entry == from) entry = to;
    }
}

}  // namespace

std::vector<LineBreak> LineBreaks::Before(std::u32string_view paragraph) {
    Iterators& its = ThreadIterators();
    const std::u32string key(paragraph);
    if (const auto hit = its.cache.find(key); hit != its.cache.end()) return hit->second;

    icu::UnicodeString text;
    std::vector<std::size_t> unit_to_code;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const auto before = static_cast<std::size_t>(text.length());
        text.append(static_cast<UChar32>(paragraph[i]));
        unit_to_code.resize(static_cast<std::size_t>(text.length()), i);
        unit_to_code[before] = i;
    }
    unit_to_code.push_back(paragraph.size());

    std::vector<LineBreak> breaks(paragraph.size(), LineBreak::None);
    Mark(its.strict.get(), text, unit_to_code, LineBreak::None, LineBreak::Char, breaks);
    // A phrase boundary only ranks a break the strict rules allow.
    Mark(its.phrase.get(), text, unit_to_code, LineBreak::Char, LineBreak::Phrase, breaks);
    if (its.cache.size() >= kCacheLimit) its.cache.clear();
    its.cache.emplace(key, breaks);
    return breaks;
}

}  // namespace hoshi::platform
