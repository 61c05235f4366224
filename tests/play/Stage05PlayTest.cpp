#include <gtest/gtest.h>

#include <fstream>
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

// The walk, then やりなおす: the faded load's arrival interstitial is the one advert of the move.
TEST(Stage05PlayTest, RetryPlaysOneInterstitialUnderTheFadedLoadsCover) {
    TestContent data;
    const std::string script = data.DirString() + "/joined.play";
    std::ofstream(script) << ReadPlay("stage05.play") << ReadPlay("stage05_retry.play");
    const GameRun run = RunGame("--headless --scene Stage05 --script " + script + " --screenshots " + data.DirString() +
                                " --assets " + RepoContent() + " --data-dir " + data.DirString() + "/data");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    std::size_t shows = 0;
    for (std::size_t at = run.output.find("インタースティシャル動画再生します"); at != std::string::npos;
         at = run.output.find("インタースティシャル動画再生します", at + 1))
        ++shows;
    EXPECT_EQ(shows, 1u);
}

}  // namespace
}  // namespace hoshi::test
