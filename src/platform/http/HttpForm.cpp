#include "platform/http/HttpForm.h"

#include <curl/curl.h>

#include <memory>
#include <new>

namespace hoshi::platform {
namespace {

std::string Escape(std::string_view text) {
    if (text.empty()) return {};
    // Since curl 7.82 the handle may be null; the escaping does not depend on one.
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!escaped) throw std::bad_alloc();
    return std::string(escaped.get());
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
        if (!body.empty()) body += '&';
        body += Escape(name);
        body += '=';
        body += Escape(value);
    }
    return body;
}

}  // namespace hoshi::platform
