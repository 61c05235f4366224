#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

// Stage 8 played headless by its script, every tap through the real hit tests, from the
// opening remark to the white-out and the scene change to the ending, with the progress keys
// checked by the script. The ending scene is built apart from the stage: until it exists the
// scene change says the game does not have it, which the script waits for.
TEST(Stage08PlayTest, TheStageEndsInTheWhiteOutAndAsksForTheEnding) {
    TestContent data;
    const GameRun run = RunGame("--headless --scene Stage08 --script " + std::string(HOSHI_SOURCE_DIR) +
                                "/tests/play/stage08.play --screenshots " + data.DirString() + " --assets " +
                                RepoContent() + " --data-dir " + data.DirString() + "/data");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("clearstage=8"), std::string::npos) << "the clear report was not sent";
    EXPECT_EQ(run.output.find("Clear/Panel"), std::string::npos);
}

}  // namespace
}  // namespace hoshi::test
