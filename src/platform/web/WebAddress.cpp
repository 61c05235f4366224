#include "platform/web/WebAddress.h"

#include <url.h>

#include <cctype>

namespace hoshi::platform {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool WebAddress::IsWeb(std::string_view address) {
    std::size_t rest = 0;
    if (StartsWithNoCase(address, "http://")) rest = 7;
    else if (StartsWithNoCase(address, "https://")) rest = 8;
    else return false;
    if (rest >= address.size() || address[rest] == '/' || address[rest] == '?' || address[rest] == '#')
        return false;
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

std::string WebAddress::Resolve(std::string_view base, std::string_view href) {
    const litehtml::url reference{std::string(href)};
    if (reference.has_scheme()) return std::string(href);
    return litehtml::resolve(litehtml::url{std::string(base)}, reference).string();
}

}  // namespace hoshi::platform
