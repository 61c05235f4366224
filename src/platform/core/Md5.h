#pragma once
#include <string>
#include <string_view>

namespace hoshi::platform {

struct Md5 {
    // The digest of `bytes` as 32 lower-case hexadecimal digits.
    static std::string Hex(std::string_view bytes);
};

}  // namespace hoshi::platform
