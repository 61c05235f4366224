#include "ads/StartupSeams.h"

#include "ads/AdNetworkStart.h"
#include "effects/myFadeSprite.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "social/MyAttribution.h"
#include "social/MyPushService.h"

namespace hoshi {

using platform::Debug;

// The ad network's start (AdNetworkStart.h): the SDK key, initialise, and on "initialised"
// AdBanner and VideoAds.
void StartupSeams::StartAdSdk() {
    Debug::Log("AdManager: 広告SDKを開始します");
    StartAdNetwork();
}

// Making the instance is the start: it connects the attribution client on its first frame.
void StartupSeams::StartAttribution() {
    Debug::Log("AdManager: アトリビューションを開始します");
    MyAttribution::Instance();
}

void StartupSeams::StartPushService() {
    Debug::Log("AdManager: プッシュ通知を開始します");
    MyPushService::Instance();
}

// The splash's per-frame fade-out, after which the splash object goes.
void StartupSeams::FadeOutAndDestroy(platform::SceneObject& splash, float speed) {
    auto* fade = splash.AddComponent<myFadeSprite>();
    fade->speed = speed;
    fade->isFadeOut = true;
    fade->isFinishDestroy = true;
}

}  // namespace hoshi
