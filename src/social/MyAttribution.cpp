/*
 * Reads the API key from the settings and connects the attribution client only when the key has
 * the right form. The instance's object is kept across scene changes.
 */
#include "social/MyAttribution.h"

#include "platform/settings/Settings.h"
#include "social/AttributionClient.h"

namespace hoshi {

void MyAttribution::Describe(platform::TypeBuilder<MyAttribution>&) {}

void MyAttribution::Awake() {
    // A copy that fails CheckInstance is not kept across scenes.
    if (CheckInstance()) platform::Engine::Current().Scenes().DontDestroyOnLoad(Object());
}

bool MyAttribution::IsApiKey(const std::string& key) {
    // An empty key stops here too, so Start needs no separate test before it connects.
    if (key.size() != 32) return false;
    for (char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

void MyAttribution::Start() {
    const std::string key = platform::Settings::GetString(kApiKeySetting);
    if (!IsApiKey(key)) {
        platform::Debug::LogWarning(std::string("MyAttribution: the setting ") + kApiKeySetting +
                                    (key.empty() ? " is missing" : " is not 32 capital letters and digits") +
                                    "; attribution does not connect");
        return;
    }
    AttributionClient::ForApiKey(key).Connect();
    platform::Debug::Log("MyAttribution: 接続しました");
}

}  // namespace hoshi
