#include <cstdlib>

#include "platform/log/Debug.h"

namespace {

// Tests read log lines through CaptureSink; the console stays quiet unless asked for.
const bool quiet = [] {
    if (!std::getenv("HOSHI_TEST_LOG")) hoshi::platform::Debug::SetConsole(hoshi::platform::Debug::Console::None);
    return true;
}();

}  // namespace
