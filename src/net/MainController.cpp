/*
 * Looks up configuration values by settings key on each call, caching nothing here, and cuts the
 * host name out of the app server's root. As a component it runs the singleton check in Awake;
 * Start then goes on for the registered instance alone, makes it outlive scene changes and marks
 * the asset bundle as loaded. The effect methods are registered by name in Describe and share one
 * helper that talks to the sound manager.
 */
#include "net/MainController.h"

#include "engine/frame/Constans.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Settings;

namespace {

void PlayOnce(const char* effect) { SoundManager::Instance().playSE(effect, 0); }

}  // namespace

std::string MainController::BUNDLE() { return Settings::GetString("app.bundle_name"); }
std::string MainController::DOMAIN() {
    // The host of the app server's root: what lies between "://" and the next "/", ":" or "?".
    const std::string root = Constans::AppServer();
    const std::size_t scheme = root.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    // When no stop character follows, find_first_of returns npos; the count is then still far
    // larger than the text and substr cuts it at the end.
    return root.substr(start, root.find_first_of("/:?#", start) - start);
}
std::string MainController::MAIL_ADDRESS() { return Settings::GetString("app.mail_address"); }
std::string MainController::iOS_STORE_URL() { return Settings::GetString("store.ios"); }
std::string MainController::ANDROID_STORE_URL() { return Settings::GetString("store.android"); }
std::string MainController::MED_IOS_REWARD() { return Settings::GetString("ads.units.ios_reward"); }
std::string MainController::MED_ANDROID_REWARD() { return Settings::GetString("ads.units.android_reward"); }
std::string MainController::MED_IOS_INTERSTITIAL() { return Settings::GetString("ads.units.ios_interstitial"); }
std::string MainController::MED_ANDROID_INTERSTITIAL() { return Settings::GetString("ads.units.android_interstitial"); }
std::string MainController::MED_IOS_BANNER() { return Settings::GetString("ads.units.ios_banner"); }
std::string MainController::MED_ANDROID_BANNER() { return Settings::GetString("ads.units.android_banner"); }
std::string MainController::MED_IOS_MREC() { return Settings::GetString("ads.units.ios_mrec"); }
std::string MainController::MED_ANDROID_MREC() { return Settings::GetString("ads.units.android_mrec"); }
std::string MainController::DEVELOPPER_iOS_URL() { return Settings::GetString("store.developer_ios"); }
std::string MainController::DEVELOPPER_ANDROID_URL() { return Settings::GetString("store.developer_android"); }
std::string MainController::LINE_URL() { return Settings::GetString("social.line"); }
std::string MainController::TWITTER_URL() { return Settings::GetString("social.twitter"); }
std::string MainController::PRIVASY_URL() { return Settings::GetString("app.privacy_url"); }

void MainController::Describe(platform::TypeBuilder<MainController>& t) {
    // These strings are the names scene data calls the methods by, so renaming one here breaks
    // data that uses it.
    t.op("PlaySE_mokuzai_btn", &MainController::PlaySE_mokuzai_btn);
    t.op("PlaySE_mokuzai_open", &MainController::PlaySE_mokuzai_open);
    t.op("PlaySE_panel_btn", &MainController::PlaySE_panel_btn);
    t.op("PlaySE_tetu_btn", &MainController::PlaySE_tetu_btn);
    t.op("PlaySE_UI_btn", &MainController::PlaySE_UI_btn);
    t.op("PlaySE_UI_keybord", &MainController::PlaySE_UI_keybord);
    t.op("PlaySE_UI_faild", &MainController::PlaySE_UI_faild);
}

void MainController::Awake() { CheckInstance(); }

void MainController::Start() {
    // This test has to precede DontDestroyOnLoad, or a duplicate would be made persistent as well.
    if (Existing() != this) return;  // a copy, on its way out
    platform::Engine::Current().Scenes().DontDestroyOnLoad(Object());
    loadResource();
}

void MainController::loadResource() {
    // The flag is static, so a repeated call logs nothing, even when made on another instance.
    if (assetBundleComplete) return;
    platform::Debug::Log("アセットバンドル読み込んだ");
    assetBundleComplete = true;
}

void MainController::PlaySE_mokuzai_btn() { PlayOnce("hako_open2"); }
void MainController::PlaySE_mokuzai_open() { PlayOnce("hako_open"); }
void MainController::PlaySE_panel_btn() { PlayOnce("pura_btn"); }
// Plays the same effect as PlaySE_panel_btn.
void MainController::PlaySE_tetu_btn() { PlayOnce("pura_btn"); }
void MainController::PlaySE_UI_btn() { PlayOnce("serif_tap"); }
void MainController::PlaySE_UI_keybord() { PlayOnce("keyboard1"); }
void MainController::PlaySE_UI_faild() { PlayOnce("stage10_err"); }

}  // namespace hoshi
