/*
 * Turns the command line into options, runs one server and sleeps until a signal asks it to end.
 * Bad fault arguments and a failed start both exit with 2 before the signal handlers are
 * installed.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"

namespace {

// A signal handler may safely write only a few kinds of object, so it sets this flag and main
// polls it.
volatile std::sig_atomic_t stopping = 0;

}  // namespace

// hoshi_devserver [--port N] [--fixtures DIR] [--fault PATH=stall|500|empty]... [--bad-member NAME]
// Prints "devserver: listening on http://127.0.0.1:PORT", then one line per request; stops on
// SIGINT or SIGTERM.
int main(int argc, char** argv) {
    using hoshi::devserver::DevServer;
    CLI::App app{"A stand-in for the maker's web service on 127.0.0.1"};
    int port = 0;
    std::string fixtures = HOSHI_DEVSERVER_FIXTURES;
    std::vector<std::string> faults;
    std::string bad_member;
    app.add_option("--port", port, "the port to listen on (0: a free one)");
    app.add_option("--fixtures", fixtures, "the folder of fixture files");
    app.add_option("--fault", faults, "PATH=stall|500|empty: that path stalls, answers 500 or answers nothing");
    app.add_option("--bad-member", bad_member, "a member of the start-up reply whose value becomes \"x\"");
    CLI11_PARSE(app, argc, argv);

    DevServer::Options options{fixtures, {}, bad_member};
    for (const std::string& fault : faults) {
        const std::size_t equals = fault.find('=');
        DevServer::Fault kind{};
        // The missing "=" is tested first, so an empty argument never reaches fault[0].
        // "/a.php=500" splits into "/a.php" and "500"; "/a=b=500" splits at the first "=" and
        // fails on "b=500".
        if (equals == std::string::npos || fault[0] != '/' || !DevServer::ParseFault(fault.substr(equals + 1), kind)) {
            std::fprintf(stderr, "devserver: --fault %s: expected /PATH=stall, /PATH=500 or /PATH=empty\n", fault.c_str());
            return 2;
        }
        // A path given twice keeps its last fault.
        options.faults[fault.substr(0, equals)] = kind;
    }
    DevServer server(options);
    if (!server.Start(port)) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", port);
        return 2;
    }
    std::printf("devserver: listening on %s (fixtures %s)\n", server.Url().c_str(), fixtures.c_str());
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { stopping = 1; });
    std::signal(SIGTERM, [](int) { stopping = 1; });
    while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Leaving main destroys the server, which wakes stalled requests and joins its thread.
    return 0;
}
