#include "engine/frame/Constans.h"

#include "platform/settings/Settings.h"

namespace hoshi {

using platform::Settings;

std::string Constans::BundleName() { return Settings::GetString("app.bundle_name"); }
std::string Constans::DisplayName() { return Settings::GetString("app.display_name"); }
std::string Constans::BundleWord() { return Settings::GetString("app.bundle_word"); }
std::string Constans::AppIdAndroid() { return Settings::GetString("app.id_android"); }
std::string Constans::AppIdIos() { return Settings::GetString("app.id_ios"); }
std::string Constans::BaseAddress() { return Settings::GetString("server.root"); }
std::string Constans::FallbackAddress() { return Settings::GetString("server.fallback"); }
std::string Constans::GameServer() { return BaseAddress() + AppSegment; }

}  // namespace hoshi
