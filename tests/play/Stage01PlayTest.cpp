#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

// Stage 1 played headless by its script (tests/play/stage01.play): every tap goes through the
// real hit tests, from the opening remark through the clear and the between-stages panel to
// Retry, with the progress keys checked by the script itself.
TEST(Stage01PlayTest, TheStageIsPlayedFromItsOpeningToTheClearAndRetried) {
    TestContent data;
    const GameRun run = RunGame("--headless --scene Stage01 --script " + std::string(HOSHI_SOURCE_DIR) +
                                "/tests/play/stage01.play --screenshots " + data.DirString() + " --assets " +
                                RepoContent() + " --data-dir " + data.DirString() + "/data");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("clearstage=1"), std::string::npos) << "the clear report was not sent";
    EXPECT_NE(run.output.find("play script"), std::string::npos);
}

}  // namespace
}  // namespace hoshi::test
