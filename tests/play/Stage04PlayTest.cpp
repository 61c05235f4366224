#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {

// Stage 4 played headless by its script, every tap through the real hit tests, from the opening
// remark to the between-stages panel, with the side branches that give the clues, the cues at
// the turns and the progress keys checked by the script.
TEST(Stage04PlayTest, TheWholeStageWithItsCluesEndsOnTheBetweenStagesPanel) {
    TestContent data;
    const GameRun run = RunGame("--headless --scene Stage04 --script " + std::string(HOSHI_SOURCE_DIR) +
                                "/tests/play/stage04.play --screenshots " + data.DirString() + " --assets " +
                                RepoContent() + " --data-dir " + data.DirString() + "/data");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("clearstage=4"), std::string::npos) << "the clear report was not sent";
}

}  // namespace hoshi::test
