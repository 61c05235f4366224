#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

// The scripted walk through the test stage, run headless by the game itself.
TEST(Stage00Play, TheWalkThroughTheTestStageRunsToItsEnd) {
    TestContent data;
    const std::string shots = data.DirString() + "/shots";
    GameRun run = RunGame("--headless --scene Stage00 --assets " + RepoContent() + " --data-dir " + data.DirString() +
                          " --script " + HOSHI_SOURCE_DIR + "/tests/play/Stage00.play --screenshots " + shots);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots + "/06_secret_room.png"));
}

}  // namespace
}  // namespace hoshi::test
