#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

using test::GameRun;
using test::RunGame;

class RunnerTest : public ::testing::Test {
protected:
    test::TestContent data;
    std::string Common() const { return "--assets " + test::RepoContent() + " --data-dir " + data.DirString() + "/data"; }
};

TEST_F(RunnerTest, HeadlessDemoTicksOnSimulatedTimeChangesSceneAndWritesAPreference) {
    GameRun first = RunGame("--headless --scene Demo --seconds 3 " + Common());
    ASSERT_EQ(first.exit_code, 0) << first.output;
    EXPECT_NE(first.output.find("[    0.517] デモ: 時を刻む 1"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("demo: demo_runs = 1"), std::string::npos);
    EXPECT_NE(first.output.find("デモ: 到着しました 1"), std::string::npos);
    // The preference outlives the process.
    GameRun second = RunGame("--headless --scene Demo --seconds 2 " + Common());
    EXPECT_NE(second.output.find("demo: demo_runs = 2"), std::string::npos) << second.output;
}

TEST_F(RunnerTest, UnknownOrMalformedSceneFailsWithWhatIsWrong) {
    GameRun unknown = RunGame("--headless --scene Nowhere " + Common());
    EXPECT_EQ(unknown.exit_code, 2);
    EXPECT_NE(unknown.output.find("scene \"Nowhere\" not found"), std::string::npos) << unknown.output;

    test::TestContent content;
    content.Write("settings.json", "{}");
    content.Write("scenes/Broken.json", R"({"objects": [{"name": "A", "components": [{"type": "DemoTicker", "tiks": 1}]}]})");
    GameRun broken = RunGame("--headless --scene Broken --assets " + content.DirString() + " --data-dir " + data.DirString());
    EXPECT_EQ(broken.exit_code, 2);
    EXPECT_NE(broken.output.find("scenes/Broken.json: /objects/0/components/0/tiks (object A): unknown field"),
              std::string::npos)
        << broken.output;
}

TEST_F(RunnerTest, MalformedSettingsFileStopsTheStartWithItsName) {
    test::TestContent content;
    content.Write("settings.json", "{\"font\": }");
    GameRun r = RunGame("--headless --scene Demo --assets " + content.DirString() + " --data-dir " + data.DirString());
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("settings.json"), std::string::npos) << r.output;
}

// Width and height from a PNG's header; zero when the file is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    auto word = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST_F(RunnerTest, HeadlessScriptTapsTheToolkitDemoAndTakesScreenshots) {
    data.Write("demo.play", "tap Bell\nwait-log \"demo: cue bell\"\nscreenshot shots/bell.png\n");
    GameRun r = RunGame("--headless --scene ToolkitDemo --script " + data.DirString() + "/demo.play --screenshots " +
                        data.DirString() + " " + Common());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const auto size = PngSize(data.Dir() / "shots" / "bell.png");
    EXPECT_EQ(size.first, 640u);
    EXPECT_EQ(size.second, 1136u);

    data.Write("blocked", "a file where the folder should be");
    data.Write("bad.play", "screenshot blocked/x.png\n");
    GameRun bad = RunGame("--headless --scene ToolkitDemo --script " + data.DirString() + "/bad.play --screenshots " +
                          data.DirString() + " " + Common());
    EXPECT_EQ(bad.exit_code, 1);
    EXPECT_NE(bad.output.find("line 1: screenshot"), std::string::npos) << bad.output;
}

TEST_F(RunnerTest, WindowOpensTheFirstSceneAndQuitsCleanlyOnTheOffscreenDriver) {
    GameRun r = RunGame("--seconds 1 " + Common());
    EXPECT_EQ(r.exit_code, 0) << r.output;
}

}  // namespace
}  // namespace hoshi
