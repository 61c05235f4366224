#pragma once
#include <optional>
#include <string>
#include <string_view>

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
    // The roots of the web service, each a setting with its scheme: the app server
    // ("server.app", no trailing "/": the start-up request and the promotion page), the game
    // server ("server.root") and the fallback server ("server.fallback"), both ending in "/".
    static std::string AppServer();
    static std::string BaseAddress();
    static std::string FallbackAddress();
    // Points every root at one address (`--server`, the dev server): "http://127.0.0.1:8080"
    // or the same with a trailing "/".
    static void PointEveryRootAt(std::string_view address);

    // The game server in use: the primary root followed by the app segment ("wendlow/"), until
    // the reachability probe (ServerExamination) sets another base for the rest of the run. Its
    // endpoints (the json/ folder, init_and.php, the share and recommendation pages) are
    // relative to it; the clear report is relative to its root (GameServerRoot).
    static std::string GameServer();
    // nullopt goes back to the primary base of the settings.
    static void SetGameServer(std::optional<std::string> base);
    static std::string PrimaryGameServer();
    static std::string FallbackGameServer();
    // GameServer() without its last path segment.
    static std::string GameServerRoot();
    // The questionnaire file on the fallback server.
    static std::string QuestionnaireAddress();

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
    // On the app server: "/app/" + the app's segment (MainController::APPNAME) + "/init.php".
    static constexpr const char* StartupPath = "/app/sorumi/init.php";
    // On the fallback server.
    static constexpr const char* QuestionnairePath = "fighter/questionnaire.txt";
    static constexpr const char* AppSegment = "wendlow/";

    static constexpr double DamagePopupMedium = 20;
};

}  // namespace hoshi
