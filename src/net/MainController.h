#pragma once
#include <string>

#include "core/Singleton.h"
#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

// The app's fixed configuration, and a few effect shortcuts for scene data. The values that
// differ between builds (host, bundle id, addresses, ad unit ids) are settings of the build,
// read from content/settings.json on each call; the rest are constants. `APPLY_CHECK` (review
// mode) is the one value the start-up reply may switch at run time.
class MainController : public Singleton<MainController> {
public:
    static constexpr bool DEBUGMODE = false;
    static constexpr const char* VERSION = "1.0.3";
    static constexpr const char* DBVERSION = "1.0.0";
    static constexpr const char* APPNAME = "sorumi";
    static constexpr const char* APPNAMEEN = "ensorumi";
    static constexpr const char* SNSMESSAGE = "脱出ゲーム\n星降る小径\nアプリURL = ";
    static constexpr float PAUSELIMITSECOUND = 10;
    static constexpr float MENULIMITSECOUND = 10;
    static constexpr int MENULIMITCOUNT = 3;
    static inline bool APPLY_CHECK = false;
    // The asset bundle "myresources" has been loaded.
    static inline bool assetBundleComplete = false;

    static std::string BUNDLE();
    static std::string DOMAIN();
    static std::string MAIL_ADDRESS();
    static std::string iOS_STORE_URL();
    static std::string ANDROID_STORE_URL();
    static std::string MED_IOS_REWARD();
    static std::string MED_ANDROID_REWARD();
    static std::string MED_IOS_INTERSTITIAL();
    static std::string MED_ANDROID_INTERSTITIAL();
    static std::string MED_IOS_BANNER();
    static std::string MED_ANDROID_BANNER();
    static std::string MED_IOS_MREC();
    static std::string MED_ANDROID_MREC();
    static std::string DEVELOPPER_iOS_URL();
    static std::string DEVELOPPER_ANDROID_URL();
    static std::string LINE_URL();
    static std::string TWITTER_URL();
    static std::string PRIVASY_URL();

    static void Describe(platform::TypeBuilder<MainController>& t);

    void Awake() override;
    void Start() override;
    // Loads "myresources" once. This game keeps no assets in it, so loading it only marks it
    // complete, with the log line the start-up looks for.
    void loadResource();

    // Each plays its effect once through the sound manager.
    void PlaySE_mokuzai_btn();
    void PlaySE_mokuzai_open();
    void PlaySE_panel_btn();
    void PlaySE_tetu_btn();
    void PlaySE_UI_btn();
    void PlaySE_UI_keybord();
    void PlaySE_UI_faild();
};

}  // namespace hoshi
