#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

// Stage 2 played headless by its scripts, every tap through the real hit tests, from the
// opening remark to the between-stages panel, with the progress keys checked by the scripts.
void PlayStage02(const std::string& script) {
    SCOPED_TRACE(script);
    TestContent data;
    const GameRun run = RunGame("--headless --scene Stage02 --script " + std::string(HOSHI_SOURCE_DIR) + "/tests/play/" +
                                script + " --screenshots " + data.DirString() + " --assets " + RepoContent() +
                                " --data-dir " + data.DirString() + "/data");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("clearstage=2"), std::string::npos) << "the clear report was not sent";
}

// The padlock wiped first, the wall second (the wall uses the rag up), with the side branches.
TEST(Stage02PlayTest, ThePadlockFirstRouteEndsOnTheBetweenStagesPanel) { PlayStage02("stage02.play"); }

// The wall wiped first: the padlock uses the rag up; the menu opened midway.
TEST(Stage02PlayTest, TheWallFirstRouteEndsOnTheBetweenStagesPanel) { PlayStage02("stage02_wall_first.play"); }

}  // namespace
}  // namespace hoshi::test
