#pragma once
#include <string>

namespace hoshi::test {

struct GameRun {
    int exit_code = -1;
    std::string output;
};

// Runs the game binary with `args` (test-controlled text), stdout and stderr together. The
// binary is this tree's own, or the one the environment variable HOSHI_GAME_BINARY names: CI
// plays every playthrough again on the optimised GCC build that way, without compiling the
// tests a second time.
GameRun RunGame(const std::string& args);

// The text of tests/play/`name`, for joining scripts into one run.
std::string ReadPlay(const std::string& name);

}  // namespace hoshi::test
