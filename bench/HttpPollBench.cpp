#include "platform/http/HttpClient.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using hoshi::platform::HttpClient;
using hoshi::platform::HttpRequest;

// A loopback port that takes connections and never answers: the kernel completes the
// handshakes into the listen backlog and buffers the requests, nobody accepts them.
class SilentListener {
public:
    SilentListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            listen(fd_, 128) == 0 &&
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~SilentListener() { close(fd_); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

void BM_HttpPollWithRequestsInFlight(benchmark::State& state) {
    SilentListener listener;
    if (listener.Port() == 0) {
        state.SkipWithError("could not listen on loopback");
        return;
    }
    HttpClient client;
    const std::string url = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/held";
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int64_t i = 0; i < state.range(0); ++i) requests.push_back(client.Get(url));
    // Let every transfer connect and send, so the measured polls are of waiting transfers.
    for (int i = 0; i < 50; ++i) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (auto _ : state) client.Poll();
    if (client.ActiveCount() != requests.size()) state.SkipWithError("a held request ended");
}
BENCHMARK(BM_HttpPollWithRequestsInFlight)->Arg(0)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
