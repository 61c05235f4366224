#pragma once
#include <string>

#include "core/Singleton.h"
#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

// The push-notification controller: a process-wide single instance, made by the ad start-up.
// This build registers nothing with a push service; the handlers only log, and a
// registration token is never written out.
class MyPushService : public Singleton<MyPushService> {
public:
    static void Describe(platform::TypeBuilder<MyPushService>& t);

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);
};

}  // namespace hoshi
