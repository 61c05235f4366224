#include "ads/StartupSeams.h"

#include "ads/AdNetworkStart.h"
#include "effects/myFadeSprite.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

using platform::Debug;

// The ad network's start (AdNetworkStart.h): the SDK key, initialise, and on "initialised"
// AdBanner and VideoAds.
void StartupSeams::StartAdSdk() {
    Debug::Log("AdManager: 広告SDKを開始します");
    StartAdNetwork();
}

// Becomes MyAttribution::Instance() (branch "social"), which makes the attribution client.
void StartupSeams::StartAttribution() { Debug::Log("AdManager: アトリビューションを開始します (no attribution client in this build)"); }

// Becomes MyPushService::Instance() (branch "social").
void StartupSeams::StartPushService() { Debug::Log("AdManager: プッシュ通知を開始します (no push client in this build)"); }

// The splash's per-frame fade-out, after which the splash object goes.
void StartupSeams::FadeOutAndDestroy(platform::SceneObject& splash, float speed) {
    auto* fade = splash.AddComponent<myFadeSprite>();
    fade->speed = speed;
    fade->isFadeOut = true;
    fade->isFinishDestroy = true;
}

}  // namespace hoshi
