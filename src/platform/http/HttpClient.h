#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/frame/FrameSystem.h"
#include "platform/http/HttpForm.h"
#include "platform/http/HttpRequest.h"

namespace hoshi::platform {

// The game's HTTP(S) client. Nothing here blocks: Get and PostForm only set a transfer up,
// and Poll, called once a frame on the frame thread (added to the Engine as a FrameSystem, it
// runs in the network step), moves every transfer on and completes those that have finished. Only http and https are spoken, also across redirects (at most
// kMaxRedirects of them), and certificates are always checked.
//
// A request that cannot start (a malformed URL, another scheme, a header with a line
// break, a time-out that is not positive) is returned already done, with the reason in
// its error text. Destroying the client cancels what is in flight: those requests end done,
// with status 0 and an error text saying so.
class HttpClient : public FrameSystem {
public:
    static constexpr long kMaxRedirects = 10;

    HttpClient();
    ~HttpClient() override;
    // The client of the running game (the one made last, until it is destroyed); null in a
    // run without one. Game services reach the network through it.
    static HttpClient* Current();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // timeout_seconds bounds the whole transfer, redirects included; none when absent.
    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpHeaders& headers = {},
                                     std::optional<double> timeout_seconds = std::nullopt);
    // Sends the fields as application/x-www-form-urlencoded.
    std::shared_ptr<HttpRequest> PostForm(const std::string& url, const HttpForm& form,
                                          const HttpHeaders& headers = {},
                                          std::optional<double> timeout_seconds = std::nullopt);

    // Advances every transfer and completes those that ended; drops transfers whose
    // requests nobody holds any more.
    void Poll();
    void PollNetwork() override { Poll(); }

    // Transfers still in flight (started and not yet completed or dropped).
    std::size_t ActiveCount() const;

private:
    struct Impl;
    std::shared_ptr<HttpRequest> Start(const std::string& url, const std::string* post_body,
                                       const HttpHeaders& headers,
                                       std::optional<double> timeout_seconds);
    std::unique_ptr<Impl> impl_;
};

}  // namespace hoshi::platform
