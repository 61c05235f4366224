#pragma once
#include <string>

namespace hoshi::test {

struct GameRun {
    int exit_code = -1;
    std::string output;
};

// Runs the game binary with `args` (test-controlled text), stdout and stderr together.
GameRun RunGame(const std::string& args);

}  // namespace hoshi::test
