#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

GameRun RunPlay(const TestContent& data, const std::string& scene, const std::string& script) {
    return RunGame("--headless --scene " + scene + " --script " + script + " --screenshots " + data.DirString() +
                   " --assets " + RepoContent() + " --data-dir " + data.DirString() + "/data");
}

// The ending through the binary, from the state a cleared stage 8 leaves (tests/play/ending.play),
// back to the title with its cleared mark.
TEST(EndingPlayTest, FromStageEightsClearThroughTheEndingToTheClearedTitle) {
    TestContent data;
    const GameRun run = RunPlay(data, "Ending", PlayScript("ending.play"));
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("ending-title.png"), std::string::npos);
}

// The whole close: stage 8 played to its white-out and the ending loaded by the stage's own
// scene change (stage08.play) and played with the clear the stage saved (ending.play without its
// set-pref), and the title's cleared mark.
TEST(EndingPlayTest, StageEightThenTheEndingThenTheClearedTitle) {
    TestContent data;
    std::string ending = ReadFile(PlayScript("ending.play"));
    const std::size_t set = ending.find("set-pref ClearStage8 Clear\n");
    ASSERT_NE(set, std::string::npos) << "ending.play no longer starts with its set-pref; cut it elsewhere";
    ending.erase(set, std::string("set-pref ClearStage8 Clear\n").size());
    const std::string script = data.DirString() + "/stage08-then-ending.play";
    data.Write("stage08-then-ending.play", ReadFile(PlayScript("stage08.play")) + "\n" + ending);
    const GameRun run = RunPlay(data, "Stage08", script);
    ASSERT_EQ(run.exit_code, 0) << "script " << script << "\n" << run.output;
    EXPECT_NE(run.output.find("ending-title.png"), std::string::npos);
}

}  // namespace
}  // namespace hoshi::test
