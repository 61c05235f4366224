#pragma once

namespace hoshi::platform {
class SceneObject;
}

namespace hoshi {

// The ad start-up's calls into services built beside it on other branches: the ad network
// (its SDK start creates the banner and video-ad controllers), install attribution, the push
// service and the splash's sprite fade. Each body here is what this tree has today; the
// comment in StartupSeams.cpp says what takes its place once that service has joined.
struct StartupSeams {
    static void StartAdSdk();
    static void StartAttribution();
    static void StartPushService();
    // Fades the splash's picture out, `speed` of alpha a frame, and destroys it at the end.
    static void FadeOutAndDestroy(platform::SceneObject& splash, float speed);
};

}  // namespace hoshi
