/*
 * Logs application pauses and push events. A token's text is dropped, while a message's sender
 * goes into the log as given.
 */
#include "social/MyPushService.h"

namespace hoshi {

using platform::Debug;

void MyPushService::Describe(platform::TypeBuilder<MyPushService>&) {}

void MyPushService::Awake() {
    // Only the copy that passes CheckInstance is carried over to the next scene.
    if (CheckInstance()) platform::Engine::Current().Scenes().DontDestroyOnLoad(Object());
}

void MyPushService::OnApplicationPause(bool paused) {
    Debug::Log(paused ? "applicationWillResignActive or onPause" : "applicationDidBecomeActive or onResume");
}

void MyPushService::OnTokenReceived(const std::string&) { Debug::Log("MyPushService: a registration token was received"); }

void MyPushService::OnMessageReceived(const std::string& sender) {
    Debug::Log("Received a new message from: " + sender);
}

}  // namespace hoshi
