#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLazyLibraries = {"libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0",
                                                 "libSDL2_mixer-2.0.so.0", "libcurl.so.4"};

// Runs the game with the dynamic loader reporting every library it maps (to files named after
// `log`), and returns the libraries of kLazyLibraries that were loaded.
std::vector<std::string> LazyLibrariesLoaded(const std::string& args, const fs::path& log, std::string& output) {
    setenv("LD_DEBUG", "files", 1);
    setenv("LD_DEBUG_OUTPUT", log.c_str(), 1);
    const test::GameRun run = test::RunGame(args);
    unsetenv("LD_DEBUG");
    unsetenv("LD_DEBUG_OUTPUT");
    output = run.output;
    EXPECT_EQ(run.exit_code, 0) << run.output;
    std::string report;
    for (const auto& entry : fs::directory_iterator(log.parent_path())) {
        if (entry.path().filename().string().rfind(log.filename().string(), 0) != 0) continue;
        std::ifstream in(entry.path());
        report += std::string(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_NE(report.find("libstdc++.so.6"), std::string::npos) << "the loader wrote no report to " << log;
    std::vector<std::string> loaded;
    for (const std::string& library : kLazyLibraries)
        if (report.find("file=" + library) != std::string::npos) loaded.push_back(library);
    return loaded;
}

// A headless run loads SDL and its add-ons only to draw, and libcurl only to request: a run
// that takes no screenshot and sends nothing loads none of them, and a screenshot loads SDL,
// the picture and font libraries, and still neither sound nor network.
TEST(LazyLibrariesTest, AHeadlessRunLoadsOnlyWhatItUses) {
    test::TestContent data;
    data.Write("shot.play", "wait 2\nscreenshot first\n");
    const std::string common = "--headless --scene Stage01 --assets " + test::RepoContent() + " --data-dir " +
                               data.DirString() + "/data ";
    struct Case {
        std::string name;
        std::string args;
        std::vector<std::string> loaded;
    };
    const std::vector<Case> cases = {
        {"idle", "--seconds 5", {}},
        {"screenshot", "--script " + data.DirString() + "/shot.play --screenshots " + data.DirString(),
         {"libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string output;
        EXPECT_EQ(LazyLibrariesLoaded(common + c.args, data.Dir() / ("loader-" + c.name), output), c.loaded) << output;
    }
    EXPECT_TRUE(fs::exists(data.Dir() / "first"));
}

}  // namespace
}  // namespace hoshi
