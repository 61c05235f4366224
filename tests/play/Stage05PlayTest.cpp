#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

// Stage 5 played headless by its script, every tap through the real hit tests, from the
// opening remark to the between-stages panel, with the progress keys checked by the script.
TEST(Stage05PlayTest, TheWholeStageEndsOnTheBetweenStagesPanel) {
    TestContent data;
    const GameRun run = RunGame("--headless --scene Stage05 --script " + std::string(HOSHI_SOURCE_DIR) +
                                "/tests/play/stage05.play --screenshots " + data.DirString() + " --assets " +
                                RepoContent() + " --data-dir " + data.DirString() + "/data");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("clearstage=5"), std::string::npos) << "the clear report was not sent";
}

}  // namespace
}  // namespace hoshi::test
