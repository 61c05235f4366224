#include "ads/AdManager.h"

#include <gtest/gtest.h>

#include "ads/JishaAds.h"
#include "ads/JishaAdsView.h"
#include "core/PrefKeys.h"
#include "net/AppInit.h"
#include "net/AppTracking.h"
#include "net/OptinWindow.h"
#include "net/StartupFixture.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {
namespace {

using platform::PrefStore;
using platform::Settings;
using test::StartupFixture;

// The start-up on the shipped ServerCheck scene, with the start-up reply played by the test:
// the request itself goes nowhere (no app server), and the test sets what an applied reply sets.
class AdManagerTest : public StartupFixture {
protected:
    AdManagerTest() { Settings::Set("server.app", ""); }

    void Load(bool consent_stored = true) {
        if (consent_stored) PrefStore::Default().SetInt(PrefKeys::OptIn, PrefKeys::OptInAllowed);
        ASSERT_TRUE(engine.Scenes().LoadNow("ServerCheck"));
        Run(1.0 / 60);
        manager = engine.Scenes().FindComponent<AdManager>();
        ASSERT_TRUE(manager);
    }
    // Runs until scene time `t` (seconds since the scene loaded).
    void RunTo(double t) { Run(t - platform::Time::time); }
    void Reply(bool promotion, bool attribution) {
        AppInit* init = manager->appinit();
        ASSERT_TRUE(init) << "the start-up request was not sent";
        init->is_jisha_webview = promotion;
        init->is_tenjin = attribution;
        init->isComplete = true;
    }
    bool Splash() { return Path("UI Root/UI/AppInitBg") != nullptr; }
    bool Promotion() { return Path("UI Root/UI/JishaAdsView") != nullptr; }

    AdManager* manager = nullptr;
};

TEST_F(AdManagerTest, AReplyAtTwoSecondsShowsThePromotionStartsAttributionAndTheAds) {
    Load();
    EXPECT_TRUE(Splash());
    RunTo(2.0);
    Reply(true, true);
    RunTo(3.05);
    EXPECT_TRUE(log.Contains("******サーバーへの接続SUCESS******"));
    EXPECT_TRUE(log.Contains("自社広告表示します"));
    EXPECT_TRUE(Promotion());
    EXPECT_TRUE(log.Contains("アトリビューション: 起動します"));
    EXPECT_TRUE(log.Contains("広告SDKを開始します"));
    EXPECT_FALSE(manager->isAppInit_complete);
    EXPECT_FALSE(PrefStore::Default().HasKey(PrefKeys::PauseLimitSecond)) << "a reply keeps its own limits";
    // The page cannot load here; the 3 s wait ends the check and the splash fades.
    EXPECT_TRUE(manager->isWebviewComplete);
    RunTo(4.7);
    EXPECT_FALSE(Splash());
    EXPECT_TRUE(Promotion()) << "the promotion panel stays for the player to close";
}

TEST_F(AdManagerTest, AReplyAtFiveSecondsComesAfterTheDefaultsAndTheAds) {
    Load();
    RunTo(4.1);
    EXPECT_TRUE(manager->isAppInit_complete);
    EXPECT_TRUE(log.Contains("******サーバーへの接続不可******"));
    EXPECT_TRUE(log.Contains("広告SDKを開始します"));
    auto& prefs = PrefStore::Default();
    EXPECT_FLOAT_EQ(prefs.GetFloat(PrefKeys::PauseLimitSecond), 10);
    EXPECT_FLOAT_EQ(prefs.GetFloat(PrefKeys::MenuLimitSecond), 10);
    EXPECT_EQ(prefs.GetInt(PrefKeys::MenuLimitCount), 3);
    RunTo(5.0);
    Reply(true, true);
    RunTo(7.0);
    EXPECT_FALSE(Splash());
    EXPECT_FALSE(log.Contains("自社広告表示します"));
    EXPECT_FALSE(Promotion());
    EXPECT_FALSE(log.Contains("アトリビューション"));
    EXPECT_EQ(log.Count("広告SDKを開始します"), 1);
}

TEST_F(AdManagerTest, ReviewModeSkipsThePromotion) {
    Load();
    RunTo(1.0);
    MainController::APPLY_CHECK = true;
    Reply(true, false);
    RunTo(2.5);
    EXPECT_TRUE(log.Contains("自社表示しません **訳あり APPLY_CHECK"));
    EXPECT_FALSE(Promotion());
    EXPECT_TRUE(manager->isWebviewComplete);
    RunTo(4.0);
    EXPECT_FALSE(Splash()) << "nothing left to wait for once the reply is in";
}

// The first run asks for consent over the splash; the start-up request waits for the answer,
// and a "no" keeps attribution off whatever the reply says.
TEST_F(AdManagerTest, TheConsentPanelIsAnsweredBeforeTheRequest) {
    Load(false);
    ASSERT_TRUE(Path("UI Root/UI/OptinWindow"));
    RunTo(2.5);
    EXPECT_FALSE(manager->appinit());
    EXPECT_FALSE(PrefStore::Default().HasKey(PrefKeys::OptIn));
    Find<OptinWindow>("UI Root/UI/OptinWindow")->Deny();
    RunTo(3.1);
    EXPECT_EQ(PrefStore::Default().GetInt(PrefKeys::OptIn, -1), PrefKeys::OptInDenied);
    EXPECT_FALSE(Path("UI Root/UI/OptinWindow"));
    ASSERT_TRUE(manager->appinit());
    Reply(false, true);
    RunTo(4.2);
    EXPECT_TRUE(log.Contains("アトリビューション: トラッキングが許可されていないので起動しません"));
    EXPECT_TRUE(log.Contains("自社広告表示しません"));
}

// The promotion panel on its own: the close button stays away for its first second, whatever
// the page does; a failed page still counts as loaded for the start-up.
class JishaAdsTest : public StartupFixture {};

TEST_F(JishaAdsTest, TheCloseButtonComesAfterOneSecond) {
    server.server.Get("/app/korads.php", server.Answer(404));
    StartServer();
    ASSERT_TRUE(engine.Scenes().LoadNow("ServerCheck"));
    engine.Scenes().Destroy(engine.Scenes().Find("AdManager"));
    JishaAds& ads = JishaAds::Instance();
    Run(2.0 / 60);
    JishaAdsView* view = ads.jishaadsview.Get();
    ASSERT_TRUE(view);
    const float shown = platform::Time::time;
    platform::SceneObject* close = Path("UI Root/UI/JishaAdsView/bg/Button");
    ASSERT_TRUE(close);
    RunUntil([&] { return platform::Time::time - shown >= 0.95f; }, 2);
    EXPECT_FALSE(close->ActiveSelf());
    RunUntil([&] { return close->ActiveSelf(); }, 0.2);
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_NEAR(platform::Time::time - shown, 1.0, 0.04);
    RunUntil([&] { return ads.is_Check_load; }, 2);
    EXPECT_TRUE(ads.is_Check_load);
    EXPECT_TRUE(log.Contains("インターネット接続がない404"));
    ASSERT_EQ(server.ReceivedSoFar().size(), 1u);
    const auto params = server.ReceivedSoFar()[0].params;
    EXPECT_EQ(params.find("appid")->second, "jp.example.hoshifuru");
    EXPECT_EQ(params.find("os")->second, "Android");
    view->WebViewClose();
    EXPECT_FALSE(Path("UI Root/UI/JishaAdsView")->ActiveSelf());
}

TEST_F(JishaAdsTest, OfflineThereIsNoPanel) {
    platform::Reachability::SetOverride(platform::NetworkReachability::NotReachable);
    ASSERT_TRUE(engine.Scenes().LoadNow("ServerCheck"));
    engine.Scenes().Destroy(engine.Scenes().Find("AdManager"));
    JishaAds& ads = JishaAds::Instance();
    Run(0.1);
    EXPECT_TRUE(ads.is_Check_load);
    EXPECT_FALSE(Path("UI Root/UI/JishaAdsView"));
}

}  // namespace
}  // namespace hoshi
