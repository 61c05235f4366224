#pragma once
#include <stdexcept>

namespace hoshi::platform {

// A settings file or override that cannot be used; the message names the file (or the
// environment variable), where in it, and what is wrong. The runner prints it and exits 2.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hoshi::platform
