#include "net/AppInit.h"

#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "net/StartupFixture.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {
namespace {

using platform::PrefStore;
using platform::Settings;
using test::StartupFixture;

constexpr const char* kPath = "/app/sorumi/init.php";

class AppInitTest : public StartupFixture {
protected:
    AppInit* Send() { return Make("AdManager")->AddComponent<AppInit>(); }
    // Points the app server at `folder` on the loopback server.
    void UseFolder(const std::string& folder) { Settings::Set("server.app", server.Url(folder)); }
    std::size_t Requests(const std::string& folder) {
        std::size_t n = 0;
        for (const auto& r : server.ReceivedSoFar()) n += r.path == folder + kPath;
        return n;
    }
};

// What each reply does to review mode, the flags and the stored limits.
TEST_F(AppInitTest, TheReplyIsAppliedMemberByMember) {
    const std::string limits = R"("pause_limit_secound": "12.5", "menu_limit_secound": "8", "menu_limit_count": "4", "ads_kidou": "2")";
    struct Case {
        std::string members;
        bool review, attribution, promotion;
    };
    const std::vector<Case> cases = {
        {R"("apply": "1", "tenjin": "1", "jisha_webview": "1", )", true, true, true},
        {R"("apply": "0", "tenjin": "0", "jisha_webview": "0", )", false, false, false},
        {"", false, false, false},
        {R"("apply": 1, "tenjin": "yes", "jisha_webview": "", )", false, false, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        server.server.Get("/" + std::to_string(i) + kPath, server.Reply("{" + cases[i].members + limits + "}"));
    StartServer();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].members);
        MainController::APPLY_CHECK = !cases[i].review;
        PrefStore::Default().DeleteKey(PrefKeys::Install);
        UseFolder("/" + std::to_string(i));
        AppInit* init = Send();
        RunUntil([&] { return init->isComplete; }, 2);
        ASSERT_TRUE(init->isComplete);
        EXPECT_EQ(MainController::APPLY_CHECK, cases[i].review);
        EXPECT_EQ(init->is_tenjin, cases[i].attribution);
        EXPECT_EQ(init->is_jisha_webview, cases[i].promotion);
        auto& prefs = PrefStore::Default();
        EXPECT_FLOAT_EQ(prefs.GetFloat(PrefKeys::PauseLimitSecond), 12.5f);
        EXPECT_FLOAT_EQ(prefs.GetFloat(PrefKeys::MenuLimitSecond), 8);
        EXPECT_EQ(prefs.GetInt(PrefKeys::MenuLimitCount), 4);
        EXPECT_EQ(prefs.GetInt(PrefKeys::AdsKidou), 2);
        EXPECT_EQ(prefs.GetInt(PrefKeys::Install), PrefKeys::InstallDone);
        engine.Scenes().Destroy(init->Object());
        Run(0.05);
    }
}

// A reply the game cannot use is asked again 10 s later; members before a bad one stay applied.
TEST_F(AppInitTest, AnUnusableReplyIsAskedAgainTenSecondsLater) {
    struct Case {
        std::string folder, body, log;
        bool review_applied;
    };
    const std::vector<Case> cases = {
        {"/count", R"({"apply": "1", "pause_limit_secound": "3", "menu_limit_secound": "4", "menu_limit_count": "3.5", "ads_kidou": "1"})",
         "データが不正", true},
        {"/missing", R"({"apply": "1", "pause_limit_secound": "3", "menu_limit_secound": "4", "ads_kidou": "2"})", "データが不正",
         true},
        {"/notjson", "<html>maintenance</html>", "データが不正", false},
        {"/empty", "", "自社サーバーへリクエスト送信", false},
    };
    for (const Case& c : cases) server.server.Get(c.folder + kPath, server.Reply(c.body));
    server.server.Get(std::string("/error") + kPath, server.Answer(500));
    StartServer();
    std::vector<Case> all = cases;
    all.push_back({"/error", "", "AppInit: HTTP 500", false});
    for (const Case& c : all) {
        SCOPED_TRACE(c.folder);
        MainController::APPLY_CHECK = false;
        PrefStore::Default().DeleteKey(PrefKeys::PauseLimitSecond);
        PrefStore::Default().DeleteKey(PrefKeys::MenuLimitCount);
        PrefStore::Default().DeleteKey(PrefKeys::Install);
        log.Clear();
        UseFolder(c.folder);
        AppInit* init = Send();
        RunUntil([&] { return Requests(c.folder) == 1 && log.Contains(c.log); }, 2);
        Run(0.2);
        EXPECT_FALSE(init->isComplete);
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_EQ(MainController::APPLY_CHECK, c.review_applied);
        EXPECT_EQ(PrefStore::Default().HasKey(PrefKeys::PauseLimitSecond), c.review_applied);
        EXPECT_FALSE(PrefStore::Default().HasKey(PrefKeys::MenuLimitCount));
        EXPECT_FALSE(PrefStore::Default().HasKey(PrefKeys::Install));
        // Timed where the request is sent: the server sees it later, by how far scene time
        // runs ahead of the loopback network.
        const double again = RunUntil([&] { return log.Count("自社サーバーへリクエスト送信") == 2; }, 12);
        RunUntil([&] { return Requests(c.folder) == 2; }, 2);
        EXPECT_EQ(Requests(c.folder), 2u);
        EXPECT_NEAR(again, AppInit::kRetrySeconds - 0.2, 0.3);
        engine.Scenes().Destroy(init->Object());
        Run(0.05);
    }
}

TEST_F(AppInitTest, TheFirstRunSaysInstallOneAndTheNextNine) {
    server.server.Get(kPath, server.Reply(R"({"pause_limit_secound": "10", "menu_limit_secound": "10", "menu_limit_count": "3", "ads_kidou": "0"})"));
    StartServer();
    UseFolder("");
    AppInit* first = Send();
    EXPECT_NE(first->url.find("installsend=1&"), std::string::npos) << first->url;
    RunUntil([&] { return first->isComplete; }, 2);
    ASSERT_TRUE(first->isComplete);
    // The next run: the store opened again.
    PrefStore::SetDefault(nullptr);
    PrefStore::SetDefault(PrefStore::Open(content.Dir() / "prefs.sqlite"));
    EXPECT_NE(AppInit::BuildUrl().find("installsend=9&"), std::string::npos) << AppInit::BuildUrl();
    EXPECT_EQ(server.ReceivedSoFar().at(0).params.find("installsend")->second, "1");
}

// Values from the settings and the device go into the query percent-encoded: a bundle id or a
// language name cannot add or change a parameter.
TEST_F(AppInitTest, QueryValuesArePercentEncoded) {
    server.server.Get(kPath, server.Reply(""));
    StartServer();
    UseFolder("");
    Settings::Set("app.bundle_name", "jp.example&installsend=9");
    platform::SystemLanguage::SetOverride("Serbo Croatian#x");
    AppInit* init = Send();
    EXPECT_NE(init->url.find("bundle=jp.example%26installsend%3D9&lang=Serbo%20Croatian%23x"), std::string::npos) << init->url;
    RunUntil([&] { return !server.ReceivedSoFar().empty(); }, 2);
    ASSERT_EQ(server.ReceivedSoFar().size(), 1u);
    const auto params = server.ReceivedSoFar()[0].params;
    EXPECT_EQ(params.count("installsend"), 1u);
    EXPECT_EQ(params.find("installsend")->second, "1");
    EXPECT_EQ(params.find("bundle")->second, "jp.example&installsend=9");
    EXPECT_EQ(params.find("lang")->second, "Serbo Croatian#x");
    EXPECT_EQ(params.find("os")->second, "android");
    EXPECT_EQ(params.find("version")->second, "1.0.3");
}

// A server that accepts and never answers: each attempt is abandoned at its own time-out and
// asked again 10 s later; nothing is held in between.
TEST_F(AppInitTest, AStalledRequestIsAbandonedAndAskedAgain) {
    server.server.Get(kPath, server.Stalled());
    StartServer();
    UseFolder("");
    AppInit* init = Send();
    const double abandoned = RunUntil([&] { return client.ActiveCount() == 0 && !server.ReceivedSoFar().empty(); }, 15);
    EXPECT_NEAR(abandoned, AppInit::kRequestTimeoutSeconds, 0.3);
    EXPECT_TRUE(log.Contains("AppInit: "));
    // (The loopback server's one worker is still held by the first request, so the second is
    // seen in the log.)
    const double again = RunUntil([&] { return log.Count("自社サーバーへリクエスト送信") == 2; }, 12);
    EXPECT_NEAR(again, AppInit::kRetrySeconds, 0.3);
    EXPECT_FALSE(init->isComplete);
}

// Only http and https: a root with another scheme is never requested.
TEST_F(AppInitTest, OtherSchemesAreNeverRequested) {
    StartServer();
    for (const std::string& root : {std::string("ftp://127.0.0.1:1"), std::string("file://")}) {
        SCOPED_TRACE(root);
        log.Clear();
        Settings::Set("server.app", root);
        AppInit* init = Send();
        Run(0.2);
        EXPECT_FALSE(init->isComplete);
        EXPECT_TRUE(log.Contains("AppInit: ")) << "the refusal is logged";
        engine.Scenes().Destroy(init->Object());
        Run(0.05);
    }
    EXPECT_TRUE(server.ReceivedSoFar().empty());
}

}  // namespace
}  // namespace hoshi
