#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

GameRun RunFront(const TestContent& data, const std::string& script, const std::string& scene_option) {
    return RunGame("--headless " + scene_option + "--script " + script + " --screenshots " + data.DirString() +
                   " --assets " + RepoContent() + " --data-dir " + data.DirString() + "/data");
}

// The window's first scene is the title (no --scene): a newcomer reaches stage 1 through the
// title and the opening with taps alone (tests/play/front.play).
TEST(FrontPlayTest, TitleThroughTheOpeningIntoStageOne) {
    TestContent data;
    const GameRun run = RunFront(data, PlayScript("front.play"), "");
    ASSERT_EQ(run.exit_code, 0) << run.output;
}

// Stage 1 played to its between-stages panel (stage01.play without its Retry), then the
// stage select and back to the title (select.play).
TEST(FrontPlayTest, StageOneClearedThenTheSelectThenTheTitle) {
    TestContent data;
    const std::string stage01 = ReadFile(PlayScript("stage01.play"));
    const std::size_t retry = stage01.find("tap-op BtnRetry");
    ASSERT_NE(retry, std::string::npos) << "stage01.play no longer ends with its Retry; cut it elsewhere";
    const std::string script = data.DirString() + "/stage01-then-select.play";
    data.Write("stage01-then-select.play", stage01.substr(0, retry) + ReadFile(PlayScript("select.play")));
    const GameRun run = RunFront(data, script, "--scene Stage01 ");
    ASSERT_EQ(run.exit_code, 0) << "script " << script << "\n" << run.output;
    EXPECT_NE(run.output.find("clearstage=1"), std::string::npos);
}

}  // namespace
}  // namespace hoshi::test
