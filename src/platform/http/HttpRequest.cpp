/*
 * Stores the outcome that HttpClient delivers, looks up headers in it, and lets a routine wait
 * until it is there.
 */
#include "platform/http/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace hoshi::platform {
namespace {

// Passing both ends makes equal compare lengths too, so "Content" does not match "Content-Type".
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string_view HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers_) {
        if (SameName(key, name)) return value;
    }
    return {};
}

void HttpRequest::Awaiter::await_suspend(Routine::Handle routine) const {
    WaitUntil{[request = request] { return request->IsDone(); }}.await_suspend(routine);
}

// The texts and headers are moved into place, so a large body is not copied here.
void HttpRequest::Complete(int status, std::string error, std::string body, HttpHeaders headers) {
    done_ = true;
    status_ = status;
    error_ = std::move(error);
    body_ = std::move(body);
    headers_ = std::move(headers);
}

}  // namespace hoshi::platform
