#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DevServer.h"
#include "support/GameRun.h"
#include "support/LoopbackServer.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

using devserver::DevServer;


GameRun RunStartup(const TestContent& data, const std::string& server, const std::string& script) {
    return RunGame("--headless --script " + script + " --screenshots " + data.DirString() + " --assets " + RepoContent() +
                   " --data-dir " + data.DirString() + "/data --server " + server);
}

// The first scene against the dev server: the title takes taps, the reply is applied
// ("INSTALL" 9), and the next run tells the server so. Scene time runs far ahead of the
// loopback network on a loaded machine, so each run gives the request ten minutes of scene
// time (about thirty tries, a second or two of real time) to get its reply. The reply asks for no promotion page
// here: in a headless run the loopback reply may come after the start-up's 4 s (scene time
// runs faster than the network), and the page would cover the title in one case only.
TEST(StartupPlayTest, ServerCheckToTheTitleAgainstTheDevServer) {
    TestContent fixtures;
    std::filesystem::copy(HOSHI_DEVSERVER_FIXTURES, fixtures.Dir(), std::filesystem::copy_options::recursive);
    fixtures.Write("app/sorumi/init.php", R"({"apply": "0", "tenjin": "0", "jisha_webview": "0", "pause_limit_secound": "10", "menu_limit_secound": "10", "menu_limit_count": "3", "ads_kidou": "1"})");
    DevServer server({fixtures.Dir(), {}, ""});
    ASSERT_TRUE(server.Start());
    TestContent data;
    data.Write("first.play", ReadFile(PlayScript("startup.play")) + "wait 600\nexpect-log 起動時の設定を受け取りました\nexpect-pref INSTALL 9\n");
    const GameRun first = RunStartup(data, server.Url(), data.DirString() + "/first.play");
    ASSERT_EQ(first.exit_code, 0) << first.output;
    data.Write("again.play", "wait-log 起動時の設定を受け取りました 600\n");
    const GameRun applied = RunStartup(data, server.Url(), data.DirString() + "/again.play");
    ASSERT_EQ(applied.exit_code, 0) << applied.output;
    std::vector<std::string> installs;
    for (const auto& r : server.ReceivedSoFar())
        if (r.target.rfind(DevServer::kStartupPath, 0) == 0) installs.push_back(r.target);
    ASSERT_FALSE(installs.empty());
    EXPECT_NE(installs.front().find("installsend=1&os=android&version=1.0.3&bundle="), std::string::npos) << installs.front();
    EXPECT_NE(installs.back().find("installsend=9&"), std::string::npos) << installs.back();
    EXPECT_NE(first.output.find("トラッキング許可: 許可"), std::string::npos);
}

// No web service at all (nothing listens), and one that accepts and never answers: the title
// still takes taps within the start-up's caps (the script allows 6.7 s of scene time).
TEST(StartupPlayTest, TheTitleComesWithinItsCapsWithoutAnAnswer) {
    LoopbackServer silent;
    silent.server.Get(".*", silent.Stalled());
    ASSERT_TRUE(silent.Start());
    for (const std::string& server : {std::string("http://127.0.0.1:1"), silent.Url("")}) {
        SCOPED_TRACE(server);
        TestContent data;
        const GameRun run = RunStartup(data, server, PlayScript("startup.play"));
        ASSERT_EQ(run.exit_code, 0) << run.output;
        EXPECT_NE(run.output.find("******サーバーへの接続不可******"), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace hoshi::test
