/*
 * Runs the game binary through the shell for tests, capturing its output and exit code, and reads
 * files from tests/play.
 */
#include "support/GameRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace hoshi::test {

namespace {

std::string GameBinary() {
    const char* other = std::getenv("HOSHI_GAME_BINARY");
    // An empty variable counts as unset.
    return other && *other ? other : HOSHI_BINARY;
}

}  // namespace

GameRun RunGame(const std::string& args) {
    GameRun r;
    // The shell splits args, so callers quote; stderr joins the captured output.
    const std::string command = GameBinary() + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) r.output += buffer.data();
    const int status = pclose(pipe);
    // Death by a signal leaves no exit status, hence -1.
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string ReadPlay(const std::string& name) {
    // A file that cannot be opened yields an empty string.
    std::ifstream in(std::string(HOSHI_SOURCE_DIR) + "/tests/play/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace hoshi::test
