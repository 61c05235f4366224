#pragma once
#include "core/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"

namespace hoshi {

class AppInit;
class AppTracking;
class JishaAds;

// The start-up of advertising, in the first scene "ServerCheck": it covers the screen with
// the splash "AppInitBg", waits for the tracking-consent step, sends the start-up request and
// waits for its reply at most about 4 s (looked at once a second, given up at the fourth
// wait: the configured limits are stored instead), shows the maker's promotion page when the
// reply asks for it and review mode is off (waiting for it at most 3 s after the first frame),
// starts attribution when the reply enables it and the player allowed tracking, fades the
// splash out and starts the ad SDK. In any other scene it only starts the ad SDK.
class AdManager : public Singleton<AdManager> {
public:
    platform::Ref<AppTracking> apptracking;
    platform::Ref<JishaAds> jishaads;
    bool isAppInit_complete = false;
    bool isadtime = false;
    float addTime = 0;
    float TimeoutSec = 3;
    bool isWebviewComplete = false;
    platform::Ref<platform::SceneObject> AppInitBgObj;
    int maxcnt = 2;
    int retrycnt = 0;
    platform::SceneObject* AppInitBg = nullptr;
    platform::SceneObject* OptinWindowObj = nullptr;
    platform::SceneObject* AppBg = nullptr;

    static constexpr float kSplashFadeSpeed = 0.03f;

    static void Describe(platform::TypeBuilder<AdManager>& t);

    void Awake() override;
    void Start() override;
    void Update() override;

    void AdsInit();
    // The start-up request's component once AppCheck added it.
    AppInit* appinit() const;

private:
    void _SetUp();
    platform::Routine AppCheck();
    platform::Routine check();
    void GetJishaWebview();
    void ShowJishaWebview();
    platform::Routine Webcheck();
    platform::Routine DestroyInitBg();
    void Attribution();

    bool set_up_ = false;
    platform::RoutineHandle webcheck_;
};

}  // namespace hoshi
