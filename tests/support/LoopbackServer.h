#pragma once
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hoshi::test {

// A cpp-httplib server on 127.0.0.1 (a free port) for one test. Routes are added on `server`
// before Start(); every request is recorded. Handlers run on the server's one worker thread
// (the library is not built for ThreadSanitizer, and several workers look like races there).
// Stalled() is a handler that holds its reply until the server stops.
class LoopbackServer {
public:
    struct Received {
        std::string method;
        std::string path;
        std::string body;
        httplib::Params params;  // query and form fields, in order
        httplib::Headers headers;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Binds and starts listening; false when no port could be had.
    bool Start();
    // "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path = "/") const;
    std::vector<Received> ReceivedSoFar();

    // Records the request, then answers `body` with status 200.
    httplib::Server::Handler Reply(std::string body);
    // Records the request, then answers `body` with `status`.
    httplib::Server::Handler Answer(int status, std::string body = "");
    // Records the request, then never answers until the server stops.
    httplib::Server::Handler Stalled();

    httplib::Server server;

private:
    void Record(const httplib::Request& request);

    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool stop_ = false;
    std::vector<Received> received_;
};

// A loopback port that nothing listens on: bound, then closed again (0 when none could be had).
int ClosedPort();

}  // namespace hoshi::test
