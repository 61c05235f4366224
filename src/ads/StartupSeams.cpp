#include "ads/StartupSeams.h"

#include <algorithm>

#include "ads/AdNetworkStart.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "social/MyAttribution.h"
#include "social/MyPushService.h"

namespace hoshi {

using platform::Debug;

namespace {

// Until the effects' myFadeSprite is in the tree: the same per-frame alpha step on the
// splash's sprite, then the object goes.
class SplashFade : public platform::Component {
public:
    float speed = 0.03f;

    void Update() override {
        auto* picture = Object()->GetComponent<platform::Sprite>();
        if (!picture) return Finish();
        picture->color.a = std::max(0.0f, picture->color.a - speed);
        if (picture->color.a <= 0) Finish();
    }

private:
    void Finish() { platform::Engine::Current().Scenes().Destroy(Object()); }
};

}  // namespace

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

// Becomes: myFadeSprite on the splash (branch "effects") with speed, isFadeOut and
// isFinishDestroy set.
void StartupSeams::FadeOutAndDestroy(platform::SceneObject& splash, float speed) {
    splash.AddComponent<SplashFade>()->speed = speed;
}

}  // namespace hoshi
