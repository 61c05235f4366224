/*
 * Starts the game as a separate run through RunGame and judges it by its exit code and output, and
 * in places by the files it leaves on disk. The fixture owns one content folder, and Common()
 * turns it into arguments that pair the repository's assets with a data folder for this test.
 * Tests that need broken assets build a second TestContent and pass that as --assets instead of
 * calling Common(). In the cases here, exit code 2 goes with a bad scene, setting or settings
 * file, and 1 with a play script that fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

using test::GameRun;
using test::RunGame;

class RunnerTest : public ::testing::Test {
protected:
    test::TestContent data;
    // The game's data goes into a subfolder, so scripts and settings a test writes with data.Write
    // do not mix with what the run stores. The string neither starts nor ends with a space:
    // whatever is put before or after it must bring its own.
    std::string Common() const { return "--assets " + test::RepoContent() + " --data-dir " + data.DirString() + "/data"; }
};

TEST_F(RunnerTest, HeadlessDemoTicksOnSimulatedTimeChangesSceneAndWritesAPreference) {
    GameRun first = RunGame("--headless --scene Demo --seconds 3 " + Common());
    ASSERT_EQ(first.exit_code, 0) << first.output;
    // The stamp can be matched to the millisecond only because headless time is simulated; on a
    // real clock the tick would drift from run to run.
    EXPECT_NE(first.output.find("[    0.517] デモ: 時を刻む 1"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("demo: demo_runs = 1"), std::string::npos);
    EXPECT_NE(first.output.find("デモ: 到着しました 1"), std::string::npos);
    // The preference outlives the process.
    GameRun second = RunGame("--headless --scene Demo --seconds 2 " + Common());
    // Both runs get the same --data-dir, so the second finds the 1 stored by the first and counts
    // on to 2.
    EXPECT_NE(second.output.find("demo: demo_runs = 2"), std::string::npos) << second.output;
}

TEST_F(RunnerTest, UnknownOrMalformedSceneFailsWithWhatIsWrong) {
    GameRun unknown = RunGame("--headless --scene Nowhere " + Common());
    EXPECT_EQ(unknown.exit_code, 2);
    EXPECT_NE(unknown.output.find("scene \"Nowhere\" not found"), std::string::npos) << unknown.output;

    test::TestContent content;
    // An empty object is enough for the start to get past the settings and reach the scene.
    content.Write("settings.json", "{}");
    // The field "tiks" is the planted mistake. The expected message gives its place as a JSON
    // path, here the first component of the first object, and adds the object's name.
    content.Write("scenes/Broken.json", R"({"objects": [{"name": "A", "components": [{"type": "DemoTicker", "tiks": 1}]}]})");
    GameRun broken = RunGame("--headless --scene Broken --assets " + content.DirString() + " --data-dir " + data.DirString());
    EXPECT_EQ(broken.exit_code, 2);
    EXPECT_NE(broken.output.find("scenes/Broken.json: /objects/0/components/0/tiks (object A): unknown field"),
              std::string::npos)
        << broken.output;
}

TEST_F(RunnerTest, MalformedSettingsFileStopsTheStartWithItsName) {
    test::TestContent content;
    // The value after "font": is missing, so the text is not JSON. The check below looks only for
    // the file name, which leaves the parser free to word its message.
    content.Write("settings.json", "{\"font\": }");
    GameRun r = RunGame("--headless --scene Demo --assets " + content.DirString() + " --data-dir " + data.DirString());
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("settings.json"), std::string::npos) << r.output;
}

// Bad input from the command line and the files it names: each stops with a message naming
// the file and what is wrong, and nothing crashes.
TEST_F(RunnerTest, BadCommandLineInputGetsAClearError) {
    // Here server is a string, so --server has no object in which to set server.root.
    data.Write("server.json", R"({"server": "x"})");
    // 1e400 is beyond the largest double, about 1.8e308, so the parse must fail and not carry on
    // with infinity.
    data.Write("overflow.json", R"({"window": {"width": 1e400}})");
    // Writing a file beneath it makes folder.json a folder, despite its extension.
    data.Write("folder.json/keep", "");
    struct Case {
        std::string args;
        int exit_code;
        std::string expected;
    };
    // The leading space matters, because the case's arguments are joined straight onto Common().
    const std::string settings = " --settings " + data.DirString() + "/";
    const std::vector<Case> cases = {
        {settings + "server.json --server http://127.0.0.1:1/", 2, "cannot set server.root: server holds a string"},
        {settings + "overflow.json", 2, "overflow.json is malformed: parse error at line 1"},
        {settings + "folder.json", 2, "folder.json cannot be read: is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        GameRun r = RunGame("--headless --scene Demo --seconds 0 " + Common() + c.args);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
    }
}

// A play script that is a folder fails; a screenshot outside --screenshots is refused.
TEST_F(RunnerTest, ScriptPathsStayWhereTheyBelong) {
    // The file exists only to bring the folder scripts into being, which is then passed as the
    // script.
    data.Write("scripts/keep", "");
    GameRun folder = RunGame("--headless --scene ToolkitDemo --script " + data.DirString() + "/scripts " + Common());
    EXPECT_EQ(folder.exit_code, 1) << folder.output;
    EXPECT_NE(folder.output.find("scripts: cannot be read: is a folder"), std::string::npos) << folder.output;
    EXPECT_EQ(folder.output.find("finished"), std::string::npos) << folder.output;

    // Seen from shots/, "../../x.png" lands beside the test's folder, while "a/../../x.png" lands
    // in that folder, since the first ".." only cancels "a". The middle one is absolute and
    // ignores shots/ altogether.
    for (const std::string& shot : std::vector<std::string>{"../../x.png", "/tmp/hoshi-outside.png", "a/../../x.png"}) {
        SCOPED_TRACE(shot);
        data.Write("shots/keep", "");
        data.Write("out.play", "screenshot " + shot + "\n");
        GameRun r = RunGame("--headless --scene ToolkitDemo --script " + data.DirString() + "/out.play --screenshots " +
                            data.DirString() + "/shots " + Common());
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find("line 1: screenshot " + shot + ": FILE must be a file name inside"), std::string::npos)
            << r.output;
    }
    // An error message does not prove that nothing was written, so the disk is checked too. This
    // is where "../../x.png" would have landed.
    EXPECT_FALSE(std::filesystem::exists(data.Dir().parent_path() / "x.png"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/hoshi-outside.png"));
}

// A scene name with a line break cannot forge a log line: it is logged escaped.
TEST_F(RunnerTest, ControlCharactersInLoggedNamesAreEscaped) {
    // The command goes through a shell: printf turns its \n into a real line break, and the double
    // quotes keep the result together as one argument.
    GameRun r = RunGame("--headless --scene \"$(printf 'Nowhere\\n[    0.000] play script x finished')\" " + Common());
    EXPECT_EQ(r.exit_code, 2);
    // In this literal "\\n" is a backslash and an n, the escaped form. The check after it looks
    // for a real line break followed by the stamp, which is what a forged line would look like.
    EXPECT_NE(r.output.find("scene \"Nowhere\\n[    0.000] play script x finished\" not found"), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("\n[    0.000] play script"), std::string::npos) << r.output;
}

// Width and height from a PNG's header; zero when the file is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A PNG opens with an 8-byte signature, then the length and type of the IHDR chunk at 4 bytes
    // each, which puts the width at byte 16 and the height at byte 20. A file shorter than 24
    // bytes fails the read and so counts as no PNG.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    auto word = [&](int at) {
        // The numbers are big-endian: bytes 00 00 02 80 give 2 * 256 + 128 = 640. The casts come
        // before the shifts so that a high top byte is not shifted into the sign bit of an int.
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST_F(RunnerTest, HeadlessScriptTapsTheToolkitDemoAndTakesScreenshots) {
    // The wait-log step stands between the tap and the screenshot, so a run that ends well has
    // also logged its answer to the tap.
    data.Write("demo.play", "tap Bell\nwait-log \"demo: cue bell\"\nscreenshot shots/bell.png\n");
    GameRun r = RunGame("--headless --scene ToolkitDemo --script " + data.DirString() + "/demo.play --screenshots " +
                        data.DirString() + " " + Common());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    // The test never creates shots/ itself, so the game has to make the folder for the picture.
    const auto size = PngSize(data.Dir() / "shots" / "bell.png");
    EXPECT_EQ(size.first, 640u);
    EXPECT_EQ(size.second, 1136u);

    // With a plain file named blocked, the path blocked/x.png is inside the screenshot folder but
    // cannot be written.
    data.Write("blocked", "a file where the folder should be");
    data.Write("bad.play", "screenshot blocked/x.png\n");
    GameRun bad = RunGame("--headless --scene ToolkitDemo --script " + data.DirString() + "/bad.play --screenshots " +
                          data.DirString() + " " + Common());
    EXPECT_EQ(bad.exit_code, 1);
    EXPECT_NE(bad.output.find("line 1: screenshot"), std::string::npos) << bad.output;

    data.Write("item.play", "tap-item duck\n");
    GameRun no_item = RunGame("--headless --scene ToolkitDemo --script " + data.DirString() + "/item.play " + Common());
    EXPECT_EQ(no_item.exit_code, 1);
    EXPECT_NE(no_item.output.find("line 1: tap-item duck: no item-bar slot holds duck"), std::string::npos) << no_item.output;
}

TEST_F(RunnerTest, WindowOpensTheFirstSceneAndQuitsCleanlyOnTheOffscreenDriver) {
    // Without --headless the run takes the windowed way, and without --scene it has to find its
    // first scene itself.
    GameRun r = RunGame("--seconds 1 " + Common());
    EXPECT_EQ(r.exit_code, 0) << r.output;
}

}  // namespace
}  // namespace hoshi
