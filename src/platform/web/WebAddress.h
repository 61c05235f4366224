#pragma once
#include <string>
#include <string_view>

namespace hoshi::platform {

// The addresses the web view loads and hands on: http and https only.
struct WebAddress {
    // http:// or https:// (the scheme in any case) with a host after it, and no space or
    // control character anywhere.
    static bool IsWeb(std::string_view address);
    // `href` as written in a page, resolved against the page's address (relative paths,
    // "//host/…", "?query", "#fragment"); an absolute `href` is returned as it is.
    static std::string Resolve(std::string_view base, std::string_view href);
};

}  // namespace hoshi::platform
