/*
 * Runs HTTP transfers on one curl multi handle without blocking the frame. Start checks a request,
 * configures an easy handle and puts a Transfer in the list. Poll lets curl move data, during
 * which OnBody and OnHeader fill that Transfer; Finish then turns the outcome into a status and
 * error text and hands the reply to the request. The multi handle must outlive the transfers,
 * because their destructor still uses it.
 */
#include "platform/http/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <string_view>
#include <vector>

#include "platform/native/CurlApi.h"

namespace hoshi::platform {
namespace {

// The constructor sets this; a destructor clears it only if it still points to that client, so
// destroying an older client leaves a newer one current.
HttpClient* g_current = nullptr;

constexpr const char* kProtocols = "http,https";

// The result is a view into the argument, so callers copy it before the underlying buffer goes
// away.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// One transfer in flight: the curl handle and the reply as it arrives. The request only
// gets the reply when the transfer ends, so a request nobody holds is never written to.
struct Transfer {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* header_list = nullptr;
    std::weak_ptr<HttpRequest> request;
    std::string body;
    HttpHeaders headers;
    std::string reason;
    std::size_t max_body = 0;
    bool too_large = false;
    // Whether the address asked for began with https; it selects the allowed redirects and lets
    // Finish recognise a refused downgrade.
    bool https = false;
    // curl writes its detailed message here through a raw pointer, so a Transfer must stay at one
    // address while its handle lives; the list therefore holds pointers to transfers.
    char error_buffer[CURL_ERROR_SIZE] = {};

    Transfer(CURLM* multi_handle, CURL* easy_handle) : multi(multi_handle), easy(easy_handle) {}
    // The order matters: the easy handle leaves the multi handle before its cleanup, and the
    // header list goes last because curl uses it without copying it. Start may also drop a
    // Transfer that was not yet added; curl accepts its removal.
    ~Transfer() {
        native::Curl().multi_remove_handle(multi, easy);
        native::Curl().easy_cleanup(easy);
        native::Curl().slist_free_all(header_list);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    // Checked before appending, so the stored body stays within max_body: with a limit of 10 and 8
    // bytes held, a chunk of 2 fits and a chunk of 3 is refused whole. The flag tells Finish the
    // real cause, since curl itself reports just a write error.
    if (transfer.body.size() + size * count > transfer.max_body) {
        transfer.too_large = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.body.append(data, size * count);
    return size * count;
}

// Called once per header line, status lines included. Each reply (a redirect, a
// "100 Continue") starts with a status line, so the headers kept are the final reply's.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string_view line = Trim(std::string_view(data, size * count));
    if (line.starts_with("HTTP/")) {
        transfer.headers.clear();
        transfer.reason.clear();
        // In "HTTP/1.1 404 Not Found" the spaces found are at 8 and 12, which leaves "Not Found".
        // An HTTP/2 status line has no reason text, so the reason stays empty.
        const auto status_start = line.find(' ');
        const auto reason_start =
            status_start == std::string_view::npos ? status_start : line.find(' ', status_start + 1);
        if (reason_start != std::string_view::npos) {
            transfer.reason = std::string(Trim(line.substr(reason_start)));
        }
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // The first colon splits the line, so a value such as "localhost:8080" keeps its own. The
        // blank line that ends the headers has no colon and is skipped.
        transfer.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                      std::string(Trim(line.substr(colon + 1))));
    }
    return size * count;
}

// Why a request cannot start, or empty when it can.
std::string CheckRequest(const std::string& url, const HttpHeaders& headers,
                         std::optional<double> timeout_seconds) {
    const std::string prefix = "cannot request '" + HttpClient::Printable(url) + "': ";
    const native::CurlApi& curl = native::Curl();
    std::unique_ptr<CURLU, decltype(curl.url_cleanup)> parsed(curl.url(), curl.url_cleanup);
    if (!parsed) throw std::bad_alloc();
    // The flag lets schemes unknown to curl through the parser, so that the check below can name
    // the scheme in its error.
    if (const CURLUcode rc = native::Curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(),
                                          CURLU_NON_SUPPORT_SCHEME);
        rc != CURLUE_OK) {
        return prefix + native::Curl().url_strerror(rc);
    }
    // curl allocates this text, so it is copied and then released with curl's own free. A null
    // result becomes an empty scheme, which is refused.
    char* scheme_text = nullptr;
    native::Curl().url_get(parsed.get(), CURLUPART_SCHEME, &scheme_text, 0);
    const std::string scheme = scheme_text ? scheme_text : "";
    native::Curl().free(scheme_text);
    if (scheme != "http" && scheme != "https") {
        return prefix + "only http and https are allowed, not '" + scheme + "'";
    }
    for (const auto& [name, value] : headers) {
        // A line break in a name or value would start another header line in the request.
        const bool bad_name = name.empty() || name.find_first_of(":\r\n") != std::string::npos;
        if (bad_name || value.find_first_of("\r\n") != std::string::npos) {
            return prefix + "header '" + name + "' has an empty name, a colon or a line break";
        }
    }
    // The negated comparison also refuses NaN, which a plain "<= 0" test would let through.
    if (timeout_seconds && !(*timeout_seconds > 0)) {
        return prefix + "time-out must be positive, got " + std::to_string(*timeout_seconds);
    }
    return {};
}

// curl takes milliseconds in a long, which has 32 bits on some phones: longer time-outs are
// capped at about 24 days.
long TimeoutMilliseconds(double seconds) {
    constexpr double kLongest = std::numeric_limits<std::int32_t>::max();
    // Rounding up turns 0.0004 s into 1 ms; 0 would mean "use the default" or "no limit" to curl.
    return static_cast<long>(std::min(std::ceil(seconds * 1000), kLongest));
}

// The prefix must be in lower case, since only the text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

std::string HttpClient::Printable(std::string_view url) {
    std::string_view kept = url.substr(0, url.find_first_of("?#"));
    const auto authority = kept.find("://");
    if (authority == std::string_view::npos) return std::string(kept);
    const auto path = kept.find('/', authority + 3);
    // The search ends where the path begins, so an "@" in the path is left alone; without a path,
    // npos makes substr cover the whole text. Taking the last "@" removes a password that contains
    // one.
    const auto at = kept.substr(0, path).rfind('@');
    if (at == std::string_view::npos || at < authority) return std::string(kept);
    return std::string(kept.substr(0, authority + 3)) + std::string(kept.substr(at + 1));
}

struct HttpClient::Impl {
    // Null until the first request creates it.
    CURLM* multi = nullptr;
    HttpLimits limits;
    std::vector<std::unique_ptr<Transfer>> transfers;

    void Finish(CURL* easy, CURLcode result) {
        const auto it = std::find_if(transfers.begin(), transfers.end(),
                                     [easy](const auto& t) { return t->easy == easy; });
        if (it == transfers.end()) return;
        Transfer& transfer = **it;
        long status = 0;
        native::Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        // Tested first because a body refused by OnBody arrives here as an ordinary write error.
        // curl's own code covers a reply whose size it found to be over the limit.
        if (transfer.too_large || result == CURLE_FILESIZE_EXCEEDED) {
            error = "the reply is longer than the limit of " + std::to_string(transfer.max_body) + " bytes";
            transfer.body.clear();
        } else if (result == CURLE_UNSUPPORTED_PROTOCOL && transfer.https) {
            // The starting scheme has already passed CheckRequest, so for an https request this
            // code points to a redirect.
            error = "refused a redirect from https to an address that is not https";
        } else if (result != CURLE_OK) {
            // The buffer holds the more precise message if curl wrote one; otherwise the general
            // text for the code is used.
            error = transfer.error_buffer[0] ? transfer.error_buffer : native::Curl().easy_strerror(result);
        } else if (status >= 400) {
            // The transfer itself worked, so the body and headers of the error page are still
            // delivered beside a text such as "HTTP 404 Not Found".
            error = "HTTP " + std::to_string(status);
            if (!transfer.reason.empty()) error += " " + transfer.reason;
        }
        if (auto request = transfer.request.lock()) {
            request->Complete(static_cast<int>(status), std::move(error), std::move(transfer.body),
                              std::move(transfer.headers));
        }
        // This destroys the Transfer and its easy handle; neither may be used afterwards.
        transfers.erase(it);
    }
};

HttpClient::HttpClient(HttpLimits limits) : impl_(std::make_unique<Impl>()) {
    impl_->limits = limits;
    g_current = this;
}

HttpClient* HttpClient::Current() { return g_current; }

HttpClient::~HttpClient() {
    if (g_current == this) g_current = nullptr;
    for (const auto& transfer : impl_->transfers) {
        if (auto request = transfer->request.lock()) {
            request->Complete(0, "cancelled: the HTTP client was shut down", {}, {});
        }
    }
    // Transfers go before the multi handle, because each one detaches itself from it.
    impl_->transfers.clear();
    if (impl_->multi) native::Curl().multi_cleanup(impl_->multi);
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, const HttpHeaders& headers,
                                             std::optional<double> timeout_seconds) {
    // A null body leaves curl on its default method, GET. PostForm passes a pointer even for an
    // empty form, so that is still sent as a POST.
    return Start(url, nullptr, headers, timeout_seconds);
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url, const HttpForm& form,
                                                  const HttpHeaders& headers,
                                                  std::optional<double> timeout_seconds) {
    const std::string body = form.Encode();
    return Start(url, &body, headers, timeout_seconds);
}

// A refusal comes back as a request already completed with an error, while a failed allocation
// throws std::bad_alloc. The transfer joins the list last, so an earlier exit destroys it and
// releases its curl handles.
std::shared_ptr<HttpRequest> HttpClient::Start(const std::string& url,
                                               const std::string* post_body,
                                               const HttpHeaders& headers,
                                               std::optional<double> timeout_seconds) {
    auto request = std::make_shared<HttpRequest>();
    // libcurl is opened, and set up, at the first request: a run that requests nothing
    // never loads it or the TLS and name-service libraries it brings.
    try {
        if (!impl_->multi) impl_->multi = native::Curl().multi_init();
    } catch (const native::NativeLibraryError& e) {
        request->Complete(0, "cannot request '" + Printable(url) + "': " + e.what(), {}, {});
        return request;
    }
    if (!impl_->multi) throw std::bad_alloc();
    if (std::string problem = CheckRequest(url, headers, timeout_seconds); !problem.empty()) {
        request->Complete(0, std::move(problem), {}, {});
        return request;
    }
    CURL* easy = native::Curl().easy_init();
    if (!easy) throw std::bad_alloc();
    auto transfer = std::make_unique<Transfer>(impl_->multi, easy);
    transfer->request = request;
    transfer->max_body = impl_->limits.max_body_bytes;
    transfer->https = StartsWithNoCase(url, "https:");

    native::Curl().easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Signals are process-wide, so curl must not use them for time-outs in a program with several
    // threads.
    native::Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    native::Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error_buffer);
    native::Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    // curl keeps this raw pointer; moving the unique_ptr into the list later does not move the
    // Transfer itself.
    native::Curl().easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    native::Curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    native::Curl().easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    native::Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    native::Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // The first option checks the certificate's chain, the second that it was issued for this
    // host; a valid certificate for another host passes only the first.
    native::Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    native::Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // An https request may be redirected only to https: a downgrade would send its cookies,
    // form and reply in the clear.
    const char* redirects = transfer->https ? "https" : kProtocols;
    // Older libcurl releases do not know these options, so both results are checked and the
    // request is refused rather than sent without the limit.
    const bool restricted = native::Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols) == CURLE_OK &&
                            native::Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, redirects) == CURLE_OK;
    if (!restricted) {
        request->Complete(0, "cannot request '" + Printable(url) + "': curl refused the protocol limit", {}, {});
        return request;
    }
    native::Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, TimeoutMilliseconds(impl_->limits.connect_seconds));
    // Together with the next option this ends a transfer that stays below 1 byte per second for
    // the stall time. That time is in whole seconds and 0 would switch the check off, so 2.5
    // becomes 3 and 0 becomes 1.
    native::Curl().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    native::Curl().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                     std::max(1L, static_cast<long>(std::ceil(impl_->limits.stall_seconds))));
    native::Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(impl_->limits.max_body_bytes));
    if (timeout_seconds) {
        native::Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(*timeout_seconds));
    }
    for (const auto& [name, value] : headers) {
        // "Name:" alone would make curl drop the header; "Name;" is its way to send it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // A failed append returns null and leaves the old list intact, so header_list is replaced
        // only after the test and the Transfer can still free it.
        curl_slist* list = native::Curl().slist_append(transfer->header_list, line.c_str());
        if (!list) throw std::bad_alloc();
        transfer->header_list = list;
    }
    if (transfer->header_list) native::Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->header_list);
    if (post_body) {
        // The size must come before the copy, which relies on it for the number of bytes to take.
        // curl needs its own copy because PostForm's body is a local that is gone before the
        // transfer runs.
        native::Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(post_body->size()));
        native::Curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, post_body->c_str());
    }
    if (const CURLMcode rc = native::Curl().multi_add_handle(impl_->multi, easy); rc != CURLM_OK) {
        request->Complete(0, "cannot request '" + Printable(url) + "': " + native::Curl().multi_strerror(rc), {}, {});
        return request;
    }
    impl_->transfers.push_back(std::move(transfer));
    return request;
}

void HttpClient::Poll() {
    std::erase_if(impl_->transfers, [](const auto& t) { return t->request.expired(); });
    // Also covers a client that has made no request, whose multi handle is still null.
    if (impl_->transfers.empty()) return;
    // curl_multi_perform checks every waiting transfer's socket with a system call of its
    // own; one poll() across all of them first, and a look at curl's timers, lets a frame in
    // which nothing happened skip it.
    int ready = 0;
    const bool waited = native::Curl().multi_wait(impl_->multi, nullptr, 0, 0, &ready) == CURLM_OK;
    long due_in_ms = -1;
    native::Curl().multi_timeout(impl_->multi, &due_in_ms);
    // A timer value of 0 means curl wants to act now, as it does for a newly added transfer; -1
    // means no timer, and 250 means 250 ms remain. If the wait failed, readiness is unknown and
    // the perform below runs anyway.
    if (waited && ready == 0 && due_in_ms != 0) return;
    int running = 0;
    native::Curl().multi_perform(impl_->multi, &running);
    int queued = 0;
    // One perform can end several transfers, so messages are read until none is left.
    while (CURLMsg* message = native::Curl().multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message lives in the transfer's handle: take what is needed before Finish frees it.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        impl_->Finish(easy, result);
    }
}

std::size_t HttpClient::ActiveCount() const { return impl_->transfers.size(); }

}  // namespace hoshi::platform
