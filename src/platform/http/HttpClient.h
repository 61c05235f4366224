#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
// its error text. An https request never follows a redirect to plain http. Error texts name
// the address without its query string, fragment or user name (they may hold keys). Destroying the client cancels what is in flight: those requests end done,
// with status 0 and an error text saying so.
// Limits every request has, whatever its caller asks: a server that never answers, or stalls
// in the middle of a reply, or sends more than a game needs, ends the request with an error.
struct HttpLimits {
    double connect_seconds = 15;         // to connect (name lookup and TLS included)
    double stall_seconds = 30;           // a reply that sends nothing for this long ends
    std::size_t max_body_bytes = 16u << 20;  // a longer reply ends with an error, body dropped
};

class HttpClient : public FrameSystem {
public:
    static constexpr long kMaxRedirects = 10;

    explicit HttpClient(HttpLimits limits = {});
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

    // The address as error texts and logs may show it: without its query string, fragment
    // and user name or password.
    static std::string Printable(std::string_view url);

private:
    struct Impl;
    std::shared_ptr<HttpRequest> Start(const std::string& url, const std::string* post_body,
                                       const HttpHeaders& headers,
                                       std::optional<double> timeout_seconds);
    std::unique_ptr<Impl> impl_;
};

}  // namespace hoshi::platform
