/*
 * Runs the start-up as polling routines that signal each other through flags. Awake picks the
 * path: outside ServerCheck it goes straight to AdsInit, otherwise Start calls _SetUp and AppCheck
 * waits for consent, adds AppInit and starts check and DestroyInitBg side by side. check ends in
 * AdsInit with or without a reply. DestroyInitBg holds the splash until isAppInit_complete is set,
 * or until the reply is in and isWebviewComplete is set. Update puts a time limit on the promotion
 * page.
 */
#include "ads/AdManager.h"

#include "ads/JishaAds.h"
#include "ads/StartupSeams.h"
#include "core/PrefKeys.h"
#include "net/AppInit.h"
#include "net/AppTracking.h"
#include "net/MainController.h"
#include "platform/core/Time.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {

using platform::Debug;

void AdManager::Describe(platform::TypeBuilder<AdManager>& t) {
    t.field("TimeoutSec", &AdManager::TimeoutSec);
    t.field("maxcnt", &AdManager::maxcnt);
    t.field("AppInitBg", &AdManager::AppInitBg);
    t.field("OptinWindowObj", &AdManager::OptinWindowObj);
    t.field("AppBg", &AdManager::AppBg);
    t.op("AdsInit", &AdManager::AdsInit);
}

void AdManager::Awake() {
    // A duplicate leaves with set_up_ still false, so Start and Update do nothing for it.
    if (!CheckInstance()) return;
    const std::string& scene = platform::Engine::Current().Scenes().ActiveSceneName();
    Debug::Log(scene);
    set_up_ = scene == "ServerCheck";
    if (!set_up_) AdsInit();
}

// The set-up waits for the first frame: the splash and the consent panel are made in the
// scene once it is whole, not while it is still being loaded.
void AdManager::Start() {
    if (set_up_ && Existing() == this) _SetUp();
}

AppInit* AdManager::appinit() const { return Object()->GetComponent<AppInit>(); }

void AdManager::_SetUp() {
    auto& scenes = platform::Engine::Current().Scenes();
    if (platform::SceneObject* parent = scenes.FindPath("UI Root/UI")) {
        AppInitBgObj = scenes.Instantiate("AppInitBg", parent);
    } else {
        Debug::LogWarning("AdManager: no \"UI Root/UI\" in " + scenes.ActiveSceneName() + "; no splash");
    }
    scenes.DontDestroyOnLoad(Object());
    apptracking = Object()->AddComponent<AppTracking>();
    StartRoutine(AppCheck());
}

platform::Routine AdManager::AppCheck() {
    for (;;) {
        AppTracking* tracking = apptracking.Get();
        // A tracking component that is gone also ends the wait, or the start-up would hang here.
        if (!tracking || tracking->idfaComplete) break;
        co_await platform::WaitSeconds(1);
    }
    // check uses appinit() without a null test, so the component must be added before that routine
    // starts.
    if (!appinit()) {
        Object()->AddComponent<AppInit>();
        StartRoutine(check());
    }
    StartRoutine(DestroyInitBg());
}

platform::Routine AdManager::check() {
    for (;;) {
        if (appinit()->isComplete) {
            Debug::Log("******サーバーへの接続SUCESS******");
            GetJishaWebview();
            Attribution();
            AdsInit();
            co_return;
        }
        co_await platform::WaitSeconds(1);
        Debug::Log("サーバーからのレスポンス待機中");
        // After the four waits retrycnt is 0, 1, 2 and 3 in turn; with maxcnt 2 only the last is
        // greater, so the fourth gives up.
        if (retrycnt > maxcnt) {
            Debug::Log("******サーバーへの接続不可******");
            Debug::Log("リトライが2回超えたから通信停止 広告作成");
            // Marks giving up, not success: a reply leaves this flag false. It lets DestroyInitBg
            // go on without AppInit or the page being finished.
            isAppInit_complete = true;
            auto& prefs = platform::PrefStore::Default();
            prefs.SetFloat(PrefKeys::PauseLimitSecond, MainController::PAUSELIMITSECOUND);
            prefs.SetFloat(PrefKeys::MenuLimitSecond, MainController::MENULIMITSECOUND);
            prefs.SetInt(PrefKeys::MenuLimitCount, MainController::MENULIMITCOUNT);
            AdsInit();
            co_return;
        }
        ++retrycnt;
    }
}

void AdManager::GetJishaWebview() {
    if (!appinit()->is_jisha_webview) {
        Debug::Log("自社広告表示しません");
        // With no page to wait for, the flag is set here; otherwise the splash would stay until
        // Update's limit.
        isWebviewComplete = true;
    } else if (MainController::APPLY_CHECK) {
        Debug::Log("自社表示しません **訳あり APPLY_CHECK");
        isWebviewComplete = true;
    } else {
        Debug::Log("自社広告表示します");
        ShowJishaWebview();
    }
}

void AdManager::ShowJishaWebview() {
    jishaads = &JishaAds::Instance();
    webcheck_ = StartRoutine(Webcheck());
}

platform::Routine AdManager::Webcheck() {
    for (;;) {
        JishaAds* ads = jishaads.Get();
        if (!ads || ads->is_Check_load) break;
        Debug::Log("Webcheck 未完了");
        co_await platform::WaitSeconds(0.1f);
    }
    Debug::Log("Webcheck = ロード完了");
    isWebviewComplete = true;
}

void AdManager::Update() {
    // The count starts with the first frames, so the consent and server waits use up the same
    // limit. If it runs out before Webcheck is started, the flag is already set and the splash
    // doesn't wait for the page.
    if (!set_up_ || isadtime) return;
    addTime += platform::Time::deltaTime;
    if (addTime < TimeoutSec) return;
    isadtime = true;
    Debug::Log("タイムアウト Webview チェック終了");
    isWebviewComplete = true;
    StopRoutine(webcheck_);
}

platform::Routine AdManager::DestroyInitBg() {
    for (;;) {
        const AppInit* init = appinit();
        if (isAppInit_complete || (init && init->isComplete && isWebviewComplete)) break;
        co_await platform::WaitSeconds(1);
    }
    Debug::Log("削除開始");
    if (platform::SceneObject* splash = AppInitBgObj.Get()) StartupSeams::FadeOutAndDestroy(*splash, kSplashFadeSpeed);
}

// check calls this only once a reply is in, as is_tenjin comes from it; on the give-up path
// attribution isn't started.
void AdManager::Attribution() {
    if (!appinit()->is_tenjin) {
        Debug::Log("アトリビューション: 起動しません");
    } else if (!AppTracking::Allowed()) {
        Debug::Log("アトリビューション: トラッキングが許可されていないので起動しません");
    } else {
        Debug::Log("アトリビューション: 起動します");
        StartupSeams::StartAttribution();
    }
}

void AdManager::AdsInit() {
    StartupSeams::StartAdSdk();
    StartupSeams::StartPushService();
}

}  // namespace hoshi
