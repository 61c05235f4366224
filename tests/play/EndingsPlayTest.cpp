#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

GameRun RunScene(const TestContent& data, const std::string& scene, const char* script) {
    return RunGame("--headless --scene " + scene + " --script " + std::string(HOSHI_SOURCE_DIR) + "/tests/play/" +
                   script + " --screenshots " + data.DirString() + " --assets " + RepoContent() + " --data-dir " +
                   data.DirString() + "/data");
}

// The normal ending read through to its result panel and home to the title, every tap
// through the real hit tests.
TEST(EndingsPlayTest, NormalEndToItsResultThenTheTitle) {
    TestContent data;
    const GameRun run = RunScene(data, "NormalEndStory", "normal_end.play");
    ASSERT_EQ(run.exit_code, 0) << run.output;
}

// The true ending read through to its result panel, its picture cards and the result scene,
// then the title.
TEST(EndingsPlayTest, TrueEndThroughTheResultToTheTitle) {
    TestContent data;
    const GameRun run = RunScene(data, "TrueEndStory", "true_end.play");
    ASSERT_EQ(run.exit_code, 0) << run.output;
}

// With every stage cleared and no answer opened, the select leads on to the half ending and
// stage 11, and the title's ending button to the true ending.
TEST(EndingsPlayTest, EarnedEndingsFromTheSelectAndTheTitle) {
    TestContent data;
    const GameRun run = RunScene(data, "Select", "earned_endings.play");
    ASSERT_EQ(run.exit_code, 0) << run.output;
}

TEST(EndingsPlayTest, ResultThenTheTitle) {
    TestContent data;
    const GameRun run = RunScene(data, "Result", "result.play");
    ASSERT_EQ(run.exit_code, 0) << run.output;
}

}  // namespace
}  // namespace hoshi::test
