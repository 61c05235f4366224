#pragma once
#include <string>

namespace hoshi {

// The app's constants. Identity values, application ids and base addresses are settings of
// the build ("app.*", "server.*"); the rest is fixed.
struct Constans {
    static std::string BundleName();   // "app.bundle_name"
    static std::string DisplayName();  // "app.display_name"
    static std::string BundleWord();   // "app.bundle_word": the short word of the bundle name
    // The app's ids on the maker's web service ("app.id_android", "app.id_ios").
    static std::string AppIdAndroid();
    static std::string AppIdIos();
    // The two base addresses of the web service: the game server ("server.root") and the
    // fallback server ("server.fallback").
    static std::string BaseAddress();
    static std::string FallbackAddress();
    // The game server: the root followed by the app segment ("wendlow/"). Its endpoints (the
    // json/ folder, init_and.php, the share and recommendation pages) are relative to it; the
    // clear report is relative to the root.
    static std::string GameServer();

    static constexpr const char* BundleVersion = "1.0.0";
    static constexpr const char* NumericVersion = "100";
    static constexpr const char* Os = "ios";

    // Endpoints, relative to their server.
    static constexpr const char* JsonCheckPath = "json/jsoncheck.php";
    static constexpr const char* AdCheckPath = "json/adcheck.php";
    static constexpr const char* AdDataFolder = "json/";
    static constexpr const char* RecommendPath = "osusume/osusumepack.php";
    static constexpr const char* SharePath = "share/str.php";
    static constexpr const char* XmlSettingsPath = "init_and.php";
    static constexpr const char* AppLogPath = "api/escape/appli_log.php";
    static constexpr const char* OwnAdsPath = "/app/korads.php";
    static constexpr const char* AppSegment = "wendlow/";

    static constexpr double DamagePopupMedium = 20;
};

}  // namespace hoshi
