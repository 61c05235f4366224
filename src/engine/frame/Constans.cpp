/*
 * Answers questions about the app's identity and server addresses from the settings store, reading
 * it on each call, so a changed setting shows at once. The game server is the exception: a base
 * given to SetGameServer overrides the primary one until it is cleared.
 */
#include "engine/frame/Constans.h"

#include "platform/settings/Settings.h"

namespace hoshi {

using platform::Settings;

namespace {

// The base the reachability probe chose; none while the primary one is in use.
std::optional<std::string>& ChosenGameServer() {
    // Being a function-local static, this one value is shared by every caller for the whole run.
    static std::optional<std::string> base;
    return base;
}

}  // namespace

std::string Constans::BundleName() { return Settings::GetString("app.bundle_name"); }
std::string Constans::DisplayName() { return Settings::GetString("app.display_name"); }
std::string Constans::BundleWord() { return Settings::GetString("app.bundle_word"); }
std::string Constans::AppIdAndroid() { return Settings::GetString("app.id_android"); }
std::string Constans::AppIdIos() { return Settings::GetString("app.id_ios"); }
std::string Constans::AppServer() { return Settings::GetString("server.app"); }
std::string Constans::BaseAddress() { return Settings::GetString("server.root"); }
std::string Constans::FallbackAddress() { return Settings::GetString("server.fallback"); }

void Constans::PointEveryRootAt(std::string_view address) {
    // Trailing slashes go first so that each root ends in exactly one and `server.app` in none:
    // "host//" gives "host/" and "host".
    std::string root(address);
    while (!root.empty() && root.back() == '/') root.pop_back();
    Settings::Set("server.root", root + "/");
    Settings::Set("server.fallback", root + "/");
    Settings::Set("server.app", root);
}

std::string Constans::GameServer() { return ChosenGameServer().value_or(PrimaryGameServer()); }
// Passing an empty optional returns GameServer to the primary base.
void Constans::SetGameServer(std::optional<std::string> base) { ChosenGameServer() = std::move(base); }
std::string Constans::PrimaryGameServer() { return BaseAddress() + AppSegment; }
std::string Constans::FallbackGameServer() { return FallbackAddress() + AppSegment; }

std::string Constans::GameServerRoot() {
    std::string base = GameServer();
    const std::string_view segment = AppSegment;
    // The size test comes first because the subtraction would wrap around for a shorter base. A
    // base without the segment is returned whole.
    if (base.size() >= segment.size() && base.compare(base.size() - segment.size(), segment.size(), segment) == 0)
        base.resize(base.size() - segment.size());
    return base;
}

std::string Constans::QuestionnaireAddress() { return FallbackAddress() + QuestionnairePath; }

}  // namespace hoshi
