/*
 * Answers HTTP requests from fixture files on a background thread and keeps a record of them. GET
 * and POST both lead to Answer, which records the request, then applies a fault set for its path
 * or else sends the fixture. The handlers and the owner's thread share the record and the stop
 * flag under mutex_. Start may succeed only once per object; the destructor ends the listening.
 */
#include "DevServer.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace hoshi::devserver {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ContentType(const fs::path& file) {
    const std::string name = file.filename().string();
    if (file.extension() == ".json" || name == "init.php") return "application/json";
    if (name == "korads.php" || name == "osusumepack.php") return "text/html; charset=utf-8";
    if (name == "init_and.php") return "application/xml";
    return "text/plain; charset=utf-8";
}

}  // namespace

DevServer::DevServer(Options options) : options_(std::move(options)) {
    server_.Get(".*", [this](const httplib::Request& q, httplib::Response& r) { Answer(q, r); });
    server_.Post(".*", [this](const httplib::Request& q, httplib::Response& r) { Answer(q, r); });
}

DevServer::~DevServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a stalled handler cannot test the flag, miss the notify and
        // sleep on. Stalled handlers must wake before the join, since the listening thread waits
        // for its workers.
        stop_ = true;
    }
    stopping_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

bool DevServer::Start(int port) {
    // Binding before the thread starts lets a taken port be reported here and gives Url() the real
    // port.
    port_ = port == 0 ? server_.bind_to_any_port("127.0.0.1") : (server_.bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    return server_.is_running();
}

std::string DevServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<DevServer::Received> DevServer::ReceivedSoFar() {
    std::lock_guard lock(mutex_);
    return received_;
}

bool DevServer::ParseFault(const std::string& name, Fault& fault) {
    if (name == "stall") fault = Fault::Stall;
    else if (name == "500") fault = Fault::Status500;
    else if (name == "empty") fault = Fault::Empty;
    else return false;
    return true;
}

fs::path DevServer::FixtureFor(const std::string& path) const {
    const fs::path relative = fs::path(path).relative_path().lexically_normal();
    // "/a/../b.php" has become b.php and passes; "/../x" stays ../x and is refused, as is "/",
    // which leaves nothing.
    if (relative.empty() || *relative.begin() == "..") return {};
    std::error_code error;
    const fs::path root = fs::weakly_canonical(options_.fixtures, error);
    const fs::path file = fs::weakly_canonical(options_.fixtures / relative, error);
    if (error || !fs::is_regular_file(file)) return {};
    // The file must lie inside the fixtures folder, links included.
    const auto [end, rest] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // Whole components are compared, so with root /srv/fix a link to /srv/fix2/a is refused.
    return end == root.end() ? file : fs::path{};
}

void DevServer::Answer(const httplib::Request& request, httplib::Response& response) {
    {
        // The lock must end with this block: the stall branch takes the same mutex, which is not
        // recursive.
        std::lock_guard lock(mutex_);
        received_.push_back({request.method, request.target, request.body});
    }
    std::printf("devserver: %s %s%s%s\n", request.method.c_str(), request.target.c_str(),
                request.body.empty() ? "" : " ", request.body.c_str());
    std::fflush(stdout);
    const auto fault = options_.faults.find(request.path);
    if (fault != options_.faults.end()) {
        switch (fault->second) {
        case Fault::Stall: {
            std::unique_lock lock(mutex_);
            // Waiting releases the mutex, so other requests can still be recorded, but it occupies
            // a worker thread until shutdown.
            stopping_.wait(lock, [this] { return stop_; });
            response.status = 503;
            return;
        }
        case Fault::Status500:
            response.status = 500;
            response.set_content("fault: 500", "text/plain");
            return;
        case Fault::Empty:
            response.set_content("", "text/plain");
            return;
        }
    }
    const fs::path file = FixtureFor(request.path);
    if (file.empty()) {
        response.status = 404;
        response.set_content("no fixture for " + request.path, "text/plain");
        return;
    }
    std::string body = ReadFile(file);
    if (request.path == kStartupPath && !options_.bad_member.empty()) {
        // With exceptions off, text that is not JSON gives a discarded value, which is no object,
        // so the fixture goes out unchanged.
        nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
        if (reply.is_object()) {
            // Adds the member if absent, else replaces its value.
            reply[options_.bad_member] = "x";
            body = reply.dump();
        }
    }
    response.set_content(body, ContentType(file).c_str());
}

}  // namespace hoshi::devserver
