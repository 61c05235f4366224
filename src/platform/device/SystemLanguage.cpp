/*
 * Turns the environment's locale setting into an English language name. Name() prefers the
 * override; otherwise the first set variable is cut to its first list entry, reduced to a
 * lower-case language code and looked up in a fixed table. The environment is read again on each
 * such call.
 */
#include "platform/device/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace hoshi::platform {
namespace {

std::optional<std::string> g_language;

struct LanguageCode {
    std::string_view code;  // ISO 639-1, and the old codes some systems still use
    std::string_view name;
};

// Several codes may share a name: "nb", "nn" and "no" all give "Norwegian". Codes must be lower
// case, as the lookup lowers only its input.
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"zh", "Chinese"},       {"cs", "Czech"},
    {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},       {"et", "Estonian"},
    {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},     {"iw", "Hebrew"},        {"hu", "Hungarian"},
    {"is", "Icelandic"},  {"id", "Indonesian"}, {"in", "Indonesian"},    {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},     {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},       {"sh", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

// The view points into the environment's own storage, so it should be used before the environment
// changes.
std::string_view FirstSetVariable() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

std::string SystemLanguage::Name() { return g_language ? *g_language : FromEnvironment(); }

std::string SystemLanguage::FromEnvironment() {
    std::string_view value = FirstSetVariable();
    // Without a colon find gives npos and substr keeps the whole value; "ja:en" gives "ja".
    return FromLocale(value.substr(0, value.find(':')));
}

std::string SystemLanguage::FromLocale(std::string_view locale) {
    // Region, encoding and modifier are cut off: "pt-BR" becomes "pt", and "C.UTF-8" becomes "c",
    // which the table lacks.
    std::string code(locale.substr(0, locale.find_first_of("_-.@")));
    // tolower is undefined for negative values, which a plain char may hold for non-ASCII bytes.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const LanguageCode& l : kLanguages)
        if (l.code == code) return std::string(l.name);
    return "Unknown";
}

void SystemLanguage::SetOverride(std::optional<std::string> name) { g_language = std::move(name); }

}  // namespace hoshi::platform
