// scripts/check-layers on small source trees: it must pass the clean one and name the file and
// the include of each kind of wrong one.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace hoshi {
namespace {

namespace fs = std::filesystem;

// The status is the script's exit code, or -1 when the shell did not exit normally, for example
// when a signal ended it. The output holds stdout and stderr together.
struct Outcome {
    int status;
    std::string output;
};

class CheckLayersTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's trees.
    // Removing the parent of src clears the whole tree.
    fs::path src = fs::temp_directory_path() / ("hoshi-check-layers-" + std::to_string(getpid())) / "src";

    // Builds a clean chain in which each file includes only the one before it: Math.h,
    // SceneObject.h, Widget.h, GameEngine.h. Every test starts from this tree.
    void SetUp() override {
        fs::remove_all(src.parent_path());
        Write("platform/core/Math.h", "#pragma once\n");
        Write("platform/scene/SceneObject.h", "#pragma once\n#include \"platform/core/Math.h\"\n");
        Write("platform/ui/Widget.h", "#pragma once\n#include \"platform/scene/SceneObject.h\"\n#include <vector>\n");
        Write("engine/frame/GameEngine.h", "#pragma once\n#include \"platform/ui/Widget.h\"\n");
    }
    void TearDown() override { fs::remove_all(src.parent_path()); }

    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((src / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the script reads it.
        std::ofstream(src / rel) << text;
    }

    Outcome Run() {
        const std::string command = "bash " HOSHI_SOURCE_DIR "/scripts/check-layers " + src.string() + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        std::array<char, 256> buffer;
        while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }
};

TEST_F(CheckLayersTest, PassesIncludesThatRunDown) {
    const Outcome out = Run();
    EXPECT_EQ(out.status, 0) << out.output;
}

// One wrong file at a time joins the clean tree and is removed again after its run, so a status of
// 1 can only come from that file.
TEST_F(CheckLayersTest, FailsEachWrongInclude) {
    struct Case {
        const char* file;
        const char* text;
        const char* named;
    };
    // Where the expected text has a line number, it is that of the include: Scene.cpp starts with
    // a comment, so its include is reported at 2. Input.h is not in the tree at all, yet the
    // include of it must still be reported.
    const Case cases[] = {
        {"platform/input/Input.cpp", "#include \"engine/frame/GameEngine.h\"\n",
         "platform/input/Input.cpp:1: includes the game's engine/frame/GameEngine.h"},
        {"platform/scene/Scene.cpp", "// top\n#include \"platform/ui/Widget.h\"\n",
         "platform/scene/Scene.cpp:2: platform/scene includes platform/ui/Widget.h"},
        {"platform/physics/Overlap.cpp", "#include \"platform/input/Input.h\"\n",
         "platform/physics includes platform/input/Input.h, which is not below it"},
        {"platform/gadgets/Thing.cpp", "#include \"platform/core/Math.h\"\n",
         "platform/gadgets has no place in the layer order"},
        {"widgets/Relay.cpp", "#include <SDL.h>\n", "widgets/Relay.cpp:1: game code includes <SDL.h>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.text);
        const Outcome out = Run();
        EXPECT_EQ(out.status, 1);
        EXPECT_NE(out.output.find(c.named), std::string::npos) << out.output;
        fs::remove(src / c.file);
    }
}

}  // namespace
}  // namespace hoshi
