#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hoshi::platform {

// Header lines as name and value, in the order sent or received.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One request made by HttpClient. Its result fields are filled in, all at once, by the
// HttpClient::Poll that completes it; until then IsDone() is false and the rest is empty.
// Whoever keeps the shared_ptr keeps the request going: once every owner has let go, the
// client drops the transfer on its next poll.
class HttpRequest {
public:
    bool IsDone() const { return done_; }
    // The last HTTP status received (after redirects); 0 when no reply arrived.
    int Status() const { return status_; }
    // Empty on success. Otherwise what went wrong: the transport's message (refused, timed
    // out, too many redirects, unsupported scheme…) or "HTTP <status> <reason>" for 400 and up.
    const std::string& Error() const { return error_; }
    const std::string& Body() const { return body_; }
    // The headers of the final reply (those of redirect replies are not kept).
    const HttpHeaders& Headers() const { return headers_; }
    // The first header of that name, compared without regard to case; empty when absent.
    std::string_view Header(std::string_view name) const;

private:
    friend class HttpClient;
    void Complete(int status, std::string error, std::string body, HttpHeaders headers);

    bool done_ = false;
    int status_ = 0;
    std::string error_;
    std::string body_;
    HttpHeaders headers_;
};

}  // namespace hoshi::platform
