#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hoshi {

// The register of every preference key the game uses: its name (or the rule that makes it),
// its stored type and the default a reader uses when it is missing. Owners read and write
// their keys directly in PrefStore, in plain form, through these names; only the install
// cookie goes through Crypt. A key whose default is "—" is read only when present.
struct PrefKeys {
    enum class Type { String, Int, Float };
    struct Entry {
        std::string_view name;  // a family is written with its rule: "ClearStage<n>"
        Type type;
        std::string_view fallback;
    };
    // Every key and key family, in the order above, for the documentation and the content test.
    static const std::vector<Entry>& Register();

    // "ClearStage" + stage holds ClearValue once the stage was cleared; only its presence counts.
    static std::string ClearStage(int stage);
    static constexpr const char* ClearValue = "Clear";
    static constexpr const char* LastStage = "LastStage";
    // "Hint" + stage + "_" + tab (0 first hint, 1 second hint, 2 answer): HintLocked or HintUnlocked.
    static std::string Hint(int stage, int tab);
    static constexpr const char* HintLocked = "lock";
    static constexpr const char* HintUnlocked = "unlock";
    static constexpr const char* Point = "Point";
    static constexpr const char* InitPoint = "Init_Point";
    static constexpr int InitPointDefault = 10;
    static constexpr const char* CharaName = "キャラ名";
    static constexpr const char* FirstLaunch = "初回起動";
    static constexpr const char* FirstLaunchValue = "起動";
    // "stage0" + stage + "_chapter", stages 1–5.
    static std::string Chapter(int stage);
    static constexpr const char* SettingXmlTime = "getSettingXmlTime";
    static constexpr const char* SettingXmlTimeDefault = "01/01/2000 00:00:00";
    static constexpr const char* ToolPos = "ToolPos";
    static constexpr const char* AdcodeVersion = "adcode_version";
    // A cache file's name without its extension + "_json": the file's last-write time text.
    static std::string CacheStamp(std::string_view file_stem);
    static constexpr const char* Dpi = "Dpi";
    static constexpr const char* DpiRatio = "DpiRatio";
    static constexpr const char* WebDpiRatio = "WebDpiRatio";
    static constexpr float DpiRatioDefault = 0.5f;
    static constexpr const char* IsTablet = "istablet";
    static constexpr const char* Install = "INSTALL";
    static constexpr int InstallFirst = 1;
    static constexpr int InstallDone = 9;
    static constexpr const char* PauseLimitSecond = "PAUSE_LIMIT_SECOUND";
    static constexpr const char* MenuLimitSecond = "MENU_LIMIT_SECOUND";
    static constexpr const char* MenuLimitCount = "MENU_LIMIT_COUNT";
    static constexpr const char* AdsKidou = "ADS_KIDOU";
    // The answer of the tracking-consent panel: allowed (9) or denied (0); absent until asked.
    static constexpr const char* OptIn = "OPTIN";
    static constexpr int OptInAllowed = 9;
    static constexpr int OptInDenied = 0;
    static constexpr const char* Cookie = "クッキー";
    static constexpr const char* Hash = "hash";
    static constexpr const char* HashDefault = "000000000000";
    static constexpr const char* Questionnaire = "アンケート";
    static constexpr const char* ReviewFin = "ReviewFin";
    static constexpr const char* KeysInfo = "KeysInfo";
};

}  // namespace hoshi
