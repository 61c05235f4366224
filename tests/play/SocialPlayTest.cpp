#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServer.h"
#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

using devserver::DevServer;

// The result scene through the binary against the dev server and its fixtures: the
// questionnaire is answered page by page and both share buttons post and open their pages.
TEST(SocialPlayTest, ResultAnswersTheQuestionnaireAndShares) {
    DevServer server({HOSHI_DEVSERVER_FIXTURES, {}, ""});
    ASSERT_TRUE(server.Start());
    TestContent data;
    const GameRun run = RunGame("--headless --scene Result --script " + std::string(HOSHI_SOURCE_DIR) +
                                "/tests/play/result_social.play --screenshots " + data.DirString() + " --assets " +
                                RepoContent() + " --data-dir " + data.DirString() + "/data --server " + server.Url());
    ASSERT_EQ(run.exit_code, 0) << run.output;
    std::vector<std::string> posts;
    for (const auto& received : server.ReceivedSoFar())
        if (received.method == "POST") posts.push_back(received.target + " " + received.body);
    EXPECT_EQ(posts, (std::vector<std::string>{"/wendlow/share/str.php type=twitter&com=1",
                                               "/wendlow/share/str.php type=line&com=1"}));
}

}  // namespace
}  // namespace hoshi::test
