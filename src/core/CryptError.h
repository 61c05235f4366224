#pragma once
#include <stdexcept>

namespace hoshi {

// A text that Crypt cannot read back (not Base64, not whole blocks, not a number where one was
// asked for), or cipher settings that are missing or of the wrong length.
class CryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hoshi
