/*
 * Checks how SystemLanguage turns a locale name into a language name, and which source supplies
 * the locale. An override comes first; without one, the environment is searched through LANGUAGE,
 * LC_ALL, LC_MESSAGES and LANG, in that order. The tests set these variables through a scoped
 * helper so that the machine's own locale does not decide the result.
 */
#include <gtest/gtest.h>

#include "platform/device/SystemLanguage.h"
#include "support/ScopedEnv.h"

namespace hoshi::platform {
namespace {

TEST(SystemLanguageTest, LocaleNamesGiveTheLanguageName) {
    struct Case {
        const char* locale;
        const char* name;
    };
    // The language is a two-letter code in either case, ended by "_", "-", "." or "@" or by the
    // end of the name. So "JA_jp" and "pt-BR" are found, while "j", "jpn", "C" and the unlisted
    // "xx" give "Unknown".
    const Case cases[] = {
        {"ja_JP.UTF-8", "Japanese"}, {"ja", "Japanese"},       {"JA_jp", "Japanese"},
        {"en_US.UTF-8", "English"},  {"en_GB", "English"},      {"zh_CN.GB18030", "Chinese"},
        {"zh_TW.Big5", "Chinese"},   {"ko_KR.EUC-KR", "Korean"}, {"fr_FR@euro", "French"},
        {"de_DE.UTF-8", "German"},   {"pt-BR", "Portuguese"},    {"sr@latin", "SerboCroatian"},
        {"nb_NO.UTF-8", "Norwegian"}, {"C", "Unknown"},          {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},        {"", "Unknown"},            {"xx_YY", "Unknown"},
        {"j", "Unknown"},            {"jpn", "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(SystemLanguage::FromLocale(c.locale), c.name);
    }
}

TEST(SystemLanguageTest, TheFirstSetVariableDecides) {
    struct Case {
        const char* what;
        const char* language;
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        const char* name;
    };
    // The first variable that is set and not empty settles the matter, even if it names no
    // language: LC_ALL as "C" gives "Unknown" and does not fall through to the Japanese LANG. From
    // the list "ko:en_US" the first entry is taken.
    const Case cases[] = {
        {"nothing set", nullptr, nullptr, nullptr, nullptr, "Unknown"},
        {"only LANG", nullptr, nullptr, nullptr, "ja_JP.UTF-8", "Japanese"},
        {"LC_MESSAGES over LANG", nullptr, nullptr, "de_DE.UTF-8", "ja_JP.UTF-8", "German"},
        {"LC_ALL over LC_MESSAGES", nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8", "French"},
        {"LANGUAGE over all, first of its list", "ko:en_US", "fr_FR.UTF-8", nullptr, "ja_JP.UTF-8", "Korean"},
        {"an empty variable counts as unset", "", "", nullptr, "ja_JP.UTF-8", "Japanese"},
        {"the C locale", nullptr, "C", nullptr, "ja_JP.UTF-8", "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScopedEnv env;
        // Keeps nullptr (unset) apart from "" (set but empty), which the table tests separately.
        auto value = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
        env.Set("LANGUAGE", value(c.language));
        env.Set("LC_ALL", value(c.lc_all));
        env.Set("LC_MESSAGES", value(c.lc_messages));
        env.Set("LANG", value(c.lang));
        EXPECT_EQ(SystemLanguage::FromEnvironment(), c.name);
        EXPECT_EQ(SystemLanguage::Name(), c.name);
    }
}

TEST(SystemLanguageTest, AnOverrideWinsOverTheEnvironmentUntilCleared) {
    test::ScopedEnv env;
    // LANGUAGE outranks LC_ALL, so a value left from the machine would hide the English set next.
    env.Set("LANGUAGE", std::nullopt);
    env.Set("LC_ALL", "en_US.UTF-8");
    SystemLanguage::SetOverride("Japanese");
    EXPECT_EQ(SystemLanguage::Name(), "Japanese");
    SystemLanguage::SetOverride(std::nullopt);
    EXPECT_EQ(SystemLanguage::Name(), "English");
}

}  // namespace
}  // namespace hoshi::platform
