#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/LoopbackServer.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

std::string Fixture(const std::string& path) {
    std::ifstream file(std::string(HOSHI_SOURCE_DIR) + "/tools/devserver/fixtures/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The result scene through the binary, both web-service roots pointed at a loopback server
// that answers with the dev server's fixtures: the questionnaire is answered page by page and
// both share buttons post and open their share pages.
TEST(SocialPlayTest, ResultAnswersTheQuestionnaireAndShares) {
    LoopbackServer server;
    server.server.Get("/fighter/questionnaire.txt", server.Reply(Fixture("fighter/questionnaire.txt")));
    server.server.Post("/wendlow/share/str.php", server.Reply(Fixture("wendlow/share/str.php")));
    ASSERT_TRUE(server.Start());
    TestContent data;
    data.Write("settings.json", R"({"server": {"root": ")" + server.Url("/") + R"(", "fallback": ")" + server.Url("/") +
                                    R"("}})");
    const GameRun run = RunGame("--headless --scene Result --script " + std::string(HOSHI_SOURCE_DIR) +
                                "/tests/play/result_social.play --screenshots " + data.DirString() + " --assets " +
                                RepoContent() + " --settings " + data.DirString() + "/settings.json --data-dir " +
                                data.DirString() + "/data");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    std::vector<std::string> posts;
    for (const auto& received : server.ReceivedSoFar())
        if (received.method == "POST") posts.push_back(received.path + " " + received.body);
    EXPECT_EQ(posts, (std::vector<std::string>{"/wendlow/share/str.php type=twitter&com=1",
                                               "/wendlow/share/str.php type=line&com=1"}));
}

}  // namespace
}  // namespace hoshi::test
