/*
 * Runs the start-up scene and the game server probe against a loopback server, and checks what the
 * player sees and which server address is used afterwards. A test sets up routes and settings,
 * loads the scene or starts the probe, then steps frames, since both make progress only as frames
 * run. The outcome is read from static flags and addresses, which the shared fixture resets before
 * each test. The last two tests check address building and name splitting without any scene.
 */
#include "net/ServerCheck.h"

#include <gtest/gtest.h>

#include "ads/JsonCheck.h"
#include "core/PrefKeys.h"
#include "net/JsonCheck_.h"
#include "net/StartupFixture.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {
namespace {

using platform::Settings;
using test::StartupFixture;

class ServerCheckTest : public StartupFixture {
protected:
    void LoadServerCheck() {
        // A stored answer keeps the consent panel away; these tests are about the scene.
        platform::PrefStore::Default().SetInt(PrefKeys::OptIn, PrefKeys::OptInAllowed);
        // The scene's objects exist as soon as this returns, so a test can change them before the
        // first frame. A failed assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(engine.Scenes().LoadNow("ServerCheck"));
    }
    bool PopupShown() { return Path("UI Root/OfflinePopup")->ActiveSelf(); }
};

TEST_F(ServerCheckTest, OfflineShowsTheNoticeAndOpensNoTitle) {
    platform::Reachability::SetOverride(platform::NetworkReachability::NotReachable);
    LoadServerCheck();
    // Three seconds are 180 frames, far more than the 0.1 s in which the online case has its title
    // loaded.
    Run(3);
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(Loaded("Title"));
    EXPECT_TRUE(Path("UI Root/Loading")->ActiveSelf());
    EXPECT_FALSE(engine.Scenes().Find("ServerExamination")) << "offline, nothing is probed";
}

TEST_F(ServerCheckTest, OnlineLoadsTheTitleOverItself) {
    server.server.Get(".*", server.Reply("<settings/>"));
    StartServer();
    LoadServerCheck();
    Run(0.1);
    EXPECT_TRUE(Loaded("Title"));
    // The title is added beside this scene, which stays loaded and active.
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "ServerCheck");
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Path("UI Root/Loading")->ActiveSelf());
}

TEST_F(ServerCheckTest, AnEmptySceneNameStaysOnServerCheck) {
    LoadServerCheck();
    // Changed after the load but before any frame runs, so the scene must read the name while
    // running, not while loading.
    Find<ServerCheck>("ServerCheck")->movescene = "";
    Run(0.5);
    EXPECT_FALSE(Loaded("Title"));
    EXPECT_FALSE(Path("UI Root/Loading")->ActiveSelf());
}

// The probe of the game server: answered, answered with an error, or never answered.
class ProbeTest : public StartupFixture {
protected:
    // This only starts the routine; the caller has to run frames for the probe to get anywhere.
    void Probe() { ServerExamination::Instance().StartRoutine(ServerExamination::IRequestWWW()); }
    std::string Fallback() { return server.Url("/fallback/wendlow/"); }
    void SetUp() override {
        server.server.Get("/ok/wendlow/init_and.php", server.Reply("<settings/>"));
        server.server.Get("/broken/wendlow/init_and.php", server.Answer(500));
        server.server.Get("/stall/wendlow/init_and.php", server.Stalled());
        StartServer();
        // This must follow StartServer(), which points every root, the fallback included, at the
        // plain loopback address. The tests set server.root after it for the same reason.
        Settings::Set("server.fallback", server.Url("/fallback/"));
    }
};

TEST_F(ProbeTest, AnAnswerKeepsThePrimaryServer) {
    Settings::Set("server.root", server.Url("/ok/"));
    Probe();
    // The 6 s limit lies beyond the 5 s watch, so a timeout would show up as a failure below.
    RunUntil([] { return ServerExamination::IsDone; }, 6);
    EXPECT_TRUE(ServerExamination::IsDone);
    EXPECT_FALSE(ServerExamination::IsTimeout);
    EXPECT_EQ(ServerExamination::BaseURL(), server.Url("/ok/wendlow/"));
    ASSERT_EQ(server.ReceivedSoFar().size(), 1u);
    EXPECT_EQ(server.ReceivedSoFar()[0].params.find("version")->second, "100");
}

TEST_F(ProbeTest, AnErrorSwitchesToTheFallbackAtOnceAndEveryCallerFollows) {
    Settings::Set("server.root", server.Url("/broken/"));
    Probe();
    const double took = RunUntil([&] { return ServerExamination::BaseURL() == Fallback(); }, 6);
    EXPECT_EQ(ServerExamination::BaseURL(), Fallback());
    EXPECT_LT(took, 1.0) << "an error must not wait for the 5 s watch";
    EXPECT_FALSE(ServerExamination::IsDone);
    EXPECT_TRUE(log.Contains("エラーが発生しました。"));
    // rfind with position 0 matches only at the start, so this checks that the address begins with
    // the fallback.
    EXPECT_EQ(JsonCheck::Address().rfind(Fallback(), 0), 0u) << JsonCheck::Address();
    EXPECT_EQ(Constans::GameServerRoot(), server.Url("/fallback/"));
}

TEST_F(ProbeTest, ASilentServerSwitchesToTheFallbackAtFiveSeconds) {
    Settings::Set("server.root", server.Url("/stall/"));
    Probe();
    const double took = RunUntil([&] { return ServerExamination::IsTimeout; }, 8);
    EXPECT_TRUE(ServerExamination::IsTimeout);
    // The tolerance of 0.05 s is three frames at 60 frames per second.
    EXPECT_NEAR(took, 5.0, 0.05);
    EXPECT_EQ(ServerExamination::BaseURL(), Fallback());
    EXPECT_TRUE(log.Contains("通信がタイムアウトしました"));
    // A few more frames give the client time to let go of the transfer after the timeout is
    // flagged.
    Run(0.1);
    EXPECT_EQ(client.ActiveCount(), 0u) << "the stalled probe's transfer is dropped";
}

TEST(ConstansTest, OneAddressPointsEveryRoot) {
    // With or without a trailing slash the results must match, so no address gets a double or
    // missing slash.
    for (const char* address : {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"}) {
        SCOPED_TRACE(address);
        Constans::PointEveryRootAt(address);
        EXPECT_EQ(Constans::AppServer(), "http://127.0.0.1:8080");
        EXPECT_EQ(Constans::GameServer(), "http://127.0.0.1:8080/wendlow/");
        EXPECT_EQ(Constans::FallbackGameServer(), "http://127.0.0.1:8080/wendlow/");
        EXPECT_EQ(Constans::GameServerRoot(), "http://127.0.0.1:8080/");
        EXPECT_EQ(Constans::QuestionnaireAddress(), "http://127.0.0.1:8080/fighter/questionnaire.txt");
        EXPECT_EQ(MainController::DOMAIN(), "127.0.0.1");
    }
    EXPECT_EQ(std::string(Constans::StartupPath), std::string("/app/") + MainController::APPNAME + "/init.php");
}

TEST(JsonCheck_Test, KeepsTheNonEmptyNamesInOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
    };
    for (const Case& c : std::vector<Case>{{"", {}}, {",,", {}}, {"a", {"a"}}, {"crew,,webview,", {"crew", "webview"}}}) {
        SCOPED_TRACE(c.text);
        // The old entry shows that StringShaping replaces the shared list instead of adding to it,
        // even when the text holds no names: ",," leaves it empty.
        JsonCheck_::jsonreads = {"old"};
        EXPECT_EQ(JsonCheck_::StringShaping(c.text), c.names);
        EXPECT_EQ(JsonCheck_::jsonreadget(), c.names);
    }
}

}  // namespace
}  // namespace hoshi
