#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/routine/Routine.h"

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

    // What `co_await request` waits on (see the operator below).
    struct Awaiter {
        std::shared_ptr<HttpRequest> request;
        bool await_ready() const noexcept { return request->IsDone(); }
        void await_suspend(Routine::Handle routine) const;
        void await_resume() const noexcept {}
    };

private:
    friend class HttpClient;
    void Complete(int status, std::string error, std::string body, HttpHeaders headers);

    bool done_ = false;
    int status_ = 0;
    std::string error_;
    std::string body_;
    HttpHeaders headers_;
};

// `co_await request` inside a routine: a request that is already done (one refused at start)
// continues at once; otherwise the routine resumes in the routine step of the frame whose
// HTTP poll completed it. The waiting routine keeps the request alive while it waits.
inline HttpRequest::Awaiter operator co_await(std::shared_ptr<HttpRequest> request) {
    return HttpRequest::Awaiter{std::move(request)};
}

}  // namespace hoshi::platform
