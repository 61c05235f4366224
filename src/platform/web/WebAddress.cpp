/*
 * Decides from its text alone whether an address may be loaded, and turns a link of a page into an
 * absolute address. Resolve lets litehtml split and join the parts, then works out the path's dot
 * segments. It does not limit the scheme, so its result still has to pass IsWeb before it is
 * loaded.
 */
#include "platform/web/WebAddress.h"

#include <url.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace hoshi::platform {
namespace {

// The prefix must be given in lower case, as only the text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The path with its "." and ".." segments worked out, as a browser does before it asks.
std::string WithoutDotSegments(const std::string& path) {
    // For /a/b/../c, a and b are kept, ".." drops b, and c makes it /a/c.
    std::vector<std::string> kept;
    std::size_t start = path.empty() || path[0] != '/' ? 0 : 1;
    bool trailing_slash = false;
    // The <= lets a path that ends in a slash give one last empty segment, so /a/ stays /a/.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        trailing_slash = end == path.size() && (segment == "." || segment == "..");
        if (segment == "..") {
            // A ".." at the root has nothing to remove: /../x becomes /x.
            if (!kept.empty()) kept.pop_back();
        } else if (segment != ".") {
            kept.push_back(segment);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& segment : kept) out += "/" + segment;
    if (trailing_slash || out.empty()) out += "/";
    return out;
}

}  // namespace

bool WebAddress::IsWeb(std::string_view address) {
    std::size_t rest = 0;
    if (StartsWithNoCase(address, "http://")) rest = 7;
    else if (StartsWithNoCase(address, "https://")) rest = 8;
    else return false;
    if (rest >= address.size() || address[rest] == '/' || address[rest] == '?' || address[rest] == '#')
        return false;
    // Without the cast, bytes of UTF-8 text could be negative and count as control characters.
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

std::string WebAddress::Resolve(std::string_view base, std::string_view href) {
    const litehtml::url reference{std::string(href)};
    if (reference.has_scheme()) return std::string(href);
    const litehtml::url joined = litehtml::resolve(litehtml::url{std::string(base)}, reference);
    // litehtml joins the paths but leaves "." and ".." in them.
    std::string out = joined.scheme() + "://" + joined.authority() + WithoutDotSegments(joined.path());
    if (joined.has_query()) out += "?" + joined.query();
    if (joined.has_fragment()) out += "#" + joined.fragment();
    return out;
}

}  // namespace hoshi::platform
