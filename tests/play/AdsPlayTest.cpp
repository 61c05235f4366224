/*
 * Runs stage 1 and then a different tail script in one headless game process, to check the move to
 * the next stage with and without an interstitial. The scripts do the detailed checking, and a
 * failed run shows up as a nonzero exit code.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

// Stage 1 to its between-stages panel (stage01.play up to its Retry), then `tail`, as one
// script through the game binary.
GameRun PlayStage01Then(const TestContent& data, const std::string& tail) {
    const std::string walk = ReadPlay("stage01.play");
    const std::size_t retry = walk.find("# Retry");
    const std::string script = data.DirString() + "/joined.play";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game reads it.
    std::ofstream(script) << walk.substr(0, retry) << ReadPlay(tail);
    return RunGame("--headless --scene Stage01 --assets " + RepoContent() + " --data-dir " + data.DirString() +
                   "/data --screenshots " + data.DirString() + " --script " + script);
}

TEST(AdsPlayTest, NextStageShowsTheInterstitialWhileStageTwoLoadsUnderIt) {
    TestContent data;
    const GameRun run = PlayStage01Then(data, "stage01_next.play");
    ASSERT_EQ(run.exit_code, 0) << run.output;
}

TEST(AdsPlayTest, NextStageWithoutAnInterstitialGoesStraightOn) {
    TestContent data;
    const GameRun run = PlayStage01Then(data, "stage01_next_nofill.play");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    // The log line must be absent: npos means no interstitial was announced during the whole run,
    // stage 1 included.
    EXPECT_EQ(run.output.find("インタースティシャル動画再生します"), std::string::npos);
}

}  // namespace
}  // namespace hoshi::test
