#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

// The hint panel in stage 1 through the game binary, twice on one data folder: the first run
// meets the no-video notice, then a rewarded video (the scripted ad network) opens the first
// hint; the second run, a restart, finds it still open.
TEST(Stage01HintsPlayTest, AWatchedVideoOpensTheFirstHintAndItStaysOpenAfterARestart) {
    TestContent data;
    const std::string common = " --scene Stage01 --assets " + RepoContent() + " --data-dir " + data.DirString() +
                               "/data --screenshots " + data.DirString() + " --script " +
                               std::string(HOSHI_SOURCE_DIR) + "/tests/play/";
    const GameRun first = RunGame("--headless" + common + "stage01_hints.play");
    ASSERT_EQ(first.exit_code, 0) << first.output;
    EXPECT_NE(first.output.find("広告なし"), std::string::npos);
    EXPECT_NE(first.output.find("REWARD_RESULT === SUCESS"), std::string::npos);

    const GameRun again = RunGame("--headless" + common + "stage01_hints_again.play");
    ASSERT_EQ(again.exit_code, 0) << again.output;
    EXPECT_EQ(again.output.find("REWARD_RESULT"), std::string::npos) << "nothing watched in the second run";
}

}  // namespace
}  // namespace hoshi::test
