/*
 * Passes addresses to the device's opener and percent-encodes text to go inside them. OpenLink
 * sends the address on unchanged, so callers escape their own text first.
 */
#include "social/OpenLink.h"

#include <string>

#include "platform/device/UrlOpener.h"
#include "platform/log/Debug.h"

namespace hoshi {

bool OpenLink(std::string_view address, std::string_view who) {
    if (address.empty()) {
        platform::Debug::Log(std::string(who) + ": empty address; nothing opens");
        return false;
    }
    return platform::UrlOpener::Open(address);
}

std::string UrlEscape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // One byte becomes three characters at most, so the string never reallocates while it fills.
    out.reserve(text.size() * 3);
    // Unsigned matters: the UTF-8 byte 0xE5 must give the digits 14 and 5 ("%E5"), while a
    // negative char would index outside kHex.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace hoshi
