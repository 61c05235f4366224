#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace hoshi {

// The start-up reply: a JSON object whose members are all texts. A member that is missing,
// or is not a text, reads as absent.
struct InitData {
    std::optional<std::string> apply;                // "1": review mode
    std::optional<std::string> tenjin;               // "1": install attribution
    std::optional<std::string> jisha_webview;        // "1": the maker's promotion page at start
    std::optional<std::string> pause_limit_secound;  // decimal number
    std::optional<std::string> menu_limit_secound;   // decimal number
    std::optional<std::string> menu_limit_count;     // integer
    std::optional<std::string> ads_kidou;            // integer

    // nullopt when the body is not a JSON object.
    static std::optional<InitData> Parse(std::string_view body);
    // The whole text as a finite decimal number, or an integer that fits an int; nullopt for
    // anything else (nothing, blanks, trailing characters, "1e999").
    static std::optional<float> ToFloat(const std::optional<std::string>& text);
    static std::optional<int> ToInt(const std::optional<std::string>& text);
};

}  // namespace hoshi
