#pragma once
#include <httplib.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hoshi::devserver {

// A stand-in for the maker's web service on 127.0.0.1: each request is answered with the
// fixture file at its path (fixtures/wendlow/json/jsoncheck.php answers
// GET /wendlow/json/jsoncheck.php?…; the query does not pick the file), by GET or POST alike,
// and recorded. An unknown path gets 404. The faults the game must survive are switches:
// a path can stall (accept, never answer), answer 500, or answer an empty body, and the
// start-up reply can carry one member whose value is no number.
class DevServer {
public:
    enum class Fault { Stall, Status500, Empty };

    struct Options {
        std::filesystem::path fixtures;
        std::map<std::string, Fault> faults;  // by path, "/app/sorumi/init.php"
        std::string bad_member;               // a member of the start-up reply made "x"
    };

    struct Received {
        std::string method;
        std::string target;  // the path and the query as they arrived, still percent-encoded
        std::string body;
    };

    static constexpr const char* kStartupPath = "/app/sorumi/init.php";

    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Listens on `port` (0: a free one); false when it cannot. Handlers run on worker threads.
    bool Start(int port = 0);
    int Port() const { return port_; }
    std::string Url() const;
    std::vector<Received> ReceivedSoFar();

    // "stall", "500", "empty"; false for anything else.
    static bool ParseFault(const std::string& name, Fault& fault);

private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    // The fixture for a request path; empty when none may answer it (a missing file, a
    // folder, a path that would leave the fixtures folder).
    std::filesystem::path FixtureFor(const std::string& path) const;

    Options options_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool stop_ = false;
    std::vector<Received> received_;
};

}  // namespace hoshi::devserver
