#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

// The ending through the binary, from the state a cleared stage 8 leaves (tests/play/ending.play),
// back to the title with its cleared mark.
TEST(EndingPlayTest, FromStageEightsClearThroughTheEndingToTheClearedTitle) {
    TestContent data;
    const GameRun run = RunGame("--headless --scene Ending --script " + std::string(HOSHI_SOURCE_DIR) +
                                "/tests/play/ending.play --screenshots " + data.DirString() + " --assets " +
                                RepoContent() + " --data-dir " + data.DirString() + "/data");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("ending-title.png"), std::string::npos);
}

}  // namespace
}  // namespace hoshi::test
