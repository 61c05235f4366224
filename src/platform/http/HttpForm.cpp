/*
 * Builds a form body: Add stores each pair unescaped and returns the form for chaining, and Encode
 * escapes and joins the pairs when asked.
 */
#include "platform/http/HttpForm.h"

namespace hoshi::platform {
namespace {

// Percent-encoding as curl_easy_escape does it (upper-case digits), kept here so that building
// a form or a query string never loads the network library.
std::string Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that the shift below gives an index from 0 to 15 even for bytes of 0x80 and
        // up: 0xC3 becomes "%C3", and a space, 0x20, becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                           byte == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

}  // namespace

HttpForm& HttpForm::Add(std::string_view name, std::string_view value) {
    fields_.emplace_back(std::string(name), std::string(value));
    return *this;
}

HttpForm& HttpForm::Add(std::string_view name, std::int64_t value) {
    return Add(name, std::to_string(value));
}

std::string HttpForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // The body is empty only before the first field, since even an empty name and value add
        // "=".
        if (!body.empty()) body += '&';
        body += Escape(name);
        body += '=';
        body += Escape(value);
    }
    return body;
}

}  // namespace hoshi::platform
