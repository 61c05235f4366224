#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hoshi::platform {

// Opens an address in the system's browser or mail program. Only http, https and mailto
// addresses are opened; anything else is refused with a log line.
//
// In Launch mode the address goes to `xdg-open` (looked up on PATH) as one argument of an
// argument vector, so nothing in it is ever read by a shell. The frame does not wait for the
// program: a thread waits for that one child and reaps it. In Record mode (headless runs,
// tests, and the default, so that nothing launches a browser by accident) the address is
// only logged and kept in a list that tests and the play driver read. The window runner
// switches to Launch. Frame thread only.
class UrlOpener {
public:
    enum class Mode { Record, Launch };

    // True when the address was accepted (and launched or recorded).
    static bool Open(std::string_view address);
    // http:// or https:// with something after it, or mailto: with something after it (the
    // scheme in any case), and no control characters anywhere.
    static bool IsAcceptable(std::string_view address);

    static void SetMode(Mode mode);
    static Mode CurrentMode();
    // The addresses accepted in Record mode, oldest first.
    static const std::vector<std::string>& Recorded();
    static void ClearRecorded();
};

}  // namespace hoshi::platform
