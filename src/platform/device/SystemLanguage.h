#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace hoshi::platform {

// The name of the system language as a phone reports it: "Japanese", "English", "Chinese",
// "Korean", "French", "German", … or "Unknown". The game sends it to the web service and
// decides on Japanese by it. Frame thread only.
class SystemLanguage {
public:
    // The override when one is set, otherwise FromEnvironment().
    static std::string Name();
    // From the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set and not empty
    // (for LANGUAGE, a list, its first entry).
    static std::string FromEnvironment();
    // From a locale name such as "ja_JP.UTF-8", "pt-BR" or "sr@latin". The "C" and "POSIX"
    // locales name no language and give "Unknown", as does a code the table lacks.
    static std::string FromLocale(std::string_view locale);

    // nullopt returns to the environment.
    static void SetOverride(std::optional<std::string> name);
};

}  // namespace hoshi::platform
