/*
 * Serves canned HTTP replies from one background thread and keeps a copy of each request that
 * reaches its handlers. The handler factories capture `this`, so the handlers must not outlive the
 * object. The mutex guards both the request list and the stop flag, which the test thread and the
 * worker share.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace hoshi::test {

LoopbackServer::LoopbackServer() {
    // With a single worker, a stalled handler holds up every later request until it returns.
    server.new_task_queue = [] { return new httplib::ThreadPool(1); };
    // One request per connection, so an idle kept-alive client cannot occupy the only worker.
    server.set_keep_alive_max_count(1);
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag is set and signalled before the join: a stalled handler would otherwise keep
        // the thread busy until its wait times out.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    stopping_.notify_all();
    server.stop();
    if (thread_.joinable()) thread_.join();
}

bool LoopbackServer::Start() {
    port_ = server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server.listen_after_bind(); });
    // Listening begins on the other thread, so wait up to five seconds for it before a test
    // connects.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    return server.is_running();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackServer::Received> LoopbackServer::ReceivedSoFar() {
    std::lock_guard lock(mutex_);
    return received_;
}

void LoopbackServer::Record(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    received_.push_back({request.method, request.path, request.body, request.params, request.headers});
}

httplib::Server::Handler LoopbackServer::Reply(std::string body) {
    return [this, body](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        response.set_content(body, "text/plain");
    };
}

httplib::Server::Handler LoopbackServer::Answer(int status, std::string body) {
    return [this, status, body](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        response.status = status;
        response.set_content(body, "text/plain");
    };
}

httplib::Server::Handler LoopbackServer::Stalled() {
    return [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        // Taken only after Record() has released the same non-recursive mutex. The wait lets go of
        // it, so ReceivedSoFar() still works meanwhile; after 30 seconds the reply goes out
        // anyway.
        std::unique_lock lock(mutex_);
        stopping_.wait_for(lock, std::chrono::seconds(30), [this] { return stop_; });
        response.set_content("late", "text/plain");
    };
}

int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // Port 0 in the zeroed address makes the system choose a free port, and getsockname reads back
    // which one.
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(fd);
    return bound ? ntohs(address.sin_port) : 0;
}

}  // namespace hoshi::test
