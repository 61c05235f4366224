#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

// Stage 3 played headless by its scripts, every tap through the real hit tests, from the
// opening remark to the between-stages panel, with the progress keys checked by the scripts.
void PlayStage03(const std::string& script) {
    SCOPED_TRACE(script);
    TestContent data;
    const GameRun run = RunGame("--headless --scene Stage03 --script " + std::string(HOSHI_SOURCE_DIR) + "/tests/play/" +
                                script + " --screenshots " + data.DirString() + " --assets " + RepoContent() +
                                " --data-dir " + data.DirString() + "/data");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("clearstage=3"), std::string::npos) << "the clear report was not sent";
}

// The whole chain with its side branches; the last close tap clears.
TEST(Stage03PlayTest, TheLongRouteEndsOnTheBetweenStagesPanel) { PlayStage03("stage03.play"); }

// The short way with the menu, back taps and wrong items on it; a tap on the open window clears.
TEST(Stage03PlayTest, TheWindowTapEndsOnTheBetweenStagesPanel) { PlayStage03("stage03_window.play"); }

}  // namespace
}  // namespace hoshi::test
