#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/LoopbackServer.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

// Stage 1 played headless by its script (tests/play/stage01.play): every tap goes through the
// real hit tests, from the opening remark through the clear and the between-stages panel to
// Retry, with the progress keys checked by the script itself. The clear report goes to a
// loopback stand-in of the web service.
TEST(Stage01PlayTest, TheStageIsPlayedFromItsOpeningToTheClearAndRetried) {
    TestContent data;
    LoopbackServer server;
    server.server.Post("/api/escape/appli_log.php", server.Reply("ok"));
    ASSERT_TRUE(server.Start());
    const GameRun run = RunGame("--headless --scene Stage01 --script " + std::string(HOSHI_SOURCE_DIR) +
                                "/tests/play/stage01.play --screenshots " + data.DirString() + " --assets " +
                                RepoContent() + " --data-dir " + data.DirString() + "/data --server " +
                                server.Url("/"));
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("play script"), std::string::npos);
    const auto received = server.ReceivedSoFar();
    ASSERT_EQ(received.size(), 1u) << "the clear report did not reach the server\n" << run.output;
    EXPECT_EQ(received[0].params.find("clearstage")->second, "1");
    EXPECT_EQ(received[0].params.find("hash")->second.size(), 44u) << "the install cookie, as stored";
}

}  // namespace
}  // namespace hoshi::test
