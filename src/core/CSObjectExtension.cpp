/*
 * Runs a regular expression search over a text and turns a pattern error into a logged "no match",
 * so callers need no exception handling. The pattern is compiled anew on each call, which counts
 * in loops.
 */
#include "core/CSObjectExtension.h"

#include <regex>

#include "platform/log/Debug.h"

namespace hoshi::CSObjectExtension {

bool IsMatch(std::string_view value, const std::string& pattern, bool ignore_case) {
    try {
        auto flags = std::regex::ECMAScript;
        if (ignore_case) flags |= std::regex::icase;
        const std::regex re(pattern, flags);
        return std::regex_search(value.begin(), value.end(), re);
    } catch (const std::regex_error& e) {
        platform::Debug::LogWarning("IsMatch: the pattern \"" + pattern + "\" does not compile (" + e.what() +
                                    "); it matches nothing");
        return false;
    }
}

}  // namespace hoshi::CSObjectExtension
