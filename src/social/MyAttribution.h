#pragma once
#include <string>

#include "core/Singleton.h"
#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

// The install-attribution controller: a process-wide single instance, made by the ad start-up
// (`MyAttribution::Instance()` when the start-up reply enables attribution). On its first
// frame it gets the attribution client for the app's API key (the secret setting
// "attribution.api_key", 32 capital letters and digits) and asks it to connect, which records
// the install and this opening. The key is never written to the log; a missing or malformed
// key is reported without its value and nothing connects.
class MyAttribution : public Singleton<MyAttribution> {
public:
    static constexpr const char* kApiKeySetting = "attribution.api_key";

    static void Describe(platform::TypeBuilder<MyAttribution>& t);

    void Awake() override;
    void Start() override;

    // Whether `key` has the form of an API key: 32 characters, each A–Z or 0–9.
    static bool IsApiKey(const std::string& key);
};

}  // namespace hoshi
