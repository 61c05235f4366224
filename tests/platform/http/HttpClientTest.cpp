#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/Time.h"
#include "platform/frame/Engine.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneObject.h"
#include "support/LoopbackServer.h"
#include "support/TestContent.h"

namespace hoshi::platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kDeadline = 5s;

// Polls the way the frame loop does, until the condition holds or the deadline passes.
bool PollUntil(HttpClient& client, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool PollUntilDone(HttpClient& client, const std::shared_ptr<HttpRequest>& request) {
    return PollUntil(client, [&] { return request->IsDone(); });
}

class Host : public Component {};

Routine AwaitRequest(std::shared_ptr<HttpRequest> request, int* resumed_frame) {
    co_await request;
    *resumed_frame = Time::frameCount;
}

// Notes the first frame whose network step ends with the request done. Added to the engine
// after the client, so it runs right after the poll.
struct CompletionWatch : FrameSystem {
    std::shared_ptr<HttpRequest> request;
    int frame = -1;
    void PollNetwork() override {
        if (frame < 0 && request->IsDone()) frame = Time::frameCount;
    }
};

struct Refusal {
    std::string url;
    HttpHeaders headers;
    std::optional<double> timeout;
    std::string expected;
};

TEST(HttpClientTest, RefusesAtOnceWhatCannotStart) {
    const std::vector<Refusal> cases = {
        {"ftp://127.0.0.1/file", {}, {}, "only http and https"},
        {"file:///etc/passwd", {}, {}, "only http and https"},
        {"gopher://127.0.0.1/", {}, {}, "only http and https"},
        {"no scheme at all", {}, {}, "no scheme at all"},
        {"http://127.0.0.1/", {{"X-Note", "a\r\nX-Injected: 1"}}, {}, "X-Note"},
        {"http://127.0.0.1/", {{"Bad:Name", "a"}}, {}, "Bad:Name"},
        {"http://127.0.0.1/", {}, 0.0, "time-out must be positive"},
        {"http://127.0.0.1/", {}, -1.0, "time-out must be positive"},
    };
    HttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + " " + c.expected);
        const auto get = client.Get(c.url, c.headers, c.timeout);
        const auto post = client.PostForm(c.url, HttpForm().Add("a", "b"), c.headers, c.timeout);
        for (const auto& request : {get, post}) {
            EXPECT_TRUE(request->IsDone());
            EXPECT_EQ(request->Status(), 0);
            EXPECT_NE(request->Error().find(c.expected), std::string::npos) << request->Error();
        }
        EXPECT_EQ(client.ActiveCount(), 0u);
    }
}

// Query strings, fragments and user names may carry keys: no error text shows them.
TEST(HttpClientTest, ErrorTextsLeaveOutQueryFragmentAndUser) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://example.com/a?key=secret#frag", "https://example.com/a"},
        {"https://user:secret@example.com/a?b", "https://example.com/a"},
        {"http://example.com?secret", "http://example.com"},
        {"https://example.com/p@th", "https://example.com/p@th"},
        {"no scheme?secret", "no scheme"},
    };
    for (const auto& [url, shown] : cases) EXPECT_EQ(HttpClient::Printable(url), shown) << url;

    HttpClient client;
    const auto request = client.Get("ftp://user:secret@127.0.0.1/file?token=secret", {{"X", "a\nb"}});
    ASSERT_TRUE(request->IsDone());
    EXPECT_NE(request->Error().find("ftp://127.0.0.1/file"), std::string::npos) << request->Error();
    EXPECT_EQ(request->Error().find("secret"), std::string::npos) << request->Error();
}

TEST(HttpClientTest, ConnectionRefusedEndsWithError) {
    const int port = hoshi::test::ClosedPort();
    ASSERT_GT(port, 0);
    HttpClient client;
    const auto request = client.Get("http://127.0.0.1:" + std::to_string(port) + "/");
    ASSERT_TRUE(PollUntilDone(client, request));
    EXPECT_EQ(request->Status(), 0);
    EXPECT_FALSE(request->Error().empty());
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST(HttpClientTest, AwaitingARequestRefusedAtStartContinuesAtOnce) {
    test::TestContent content;
    Engine engine{EngineOptions{content.DirString()}};
    Host* host = engine.Scenes().CreateObject("host")->AddComponent<Host>();
    HttpClient client;
    int resumed = -1;
    host->StartRoutine(AwaitRequest(client.Get("ftp://127.0.0.1/file"), &resumed));
    EXPECT_EQ(resumed, Time::frameCount);
}

// What the server saw of one request.
struct Received {
    std::string method;
    std::string path;
    std::string body;
    httplib::Headers headers;
    httplib::Params params;
};

// A loopback server scripted per test. Handlers run on the server's worker thread, so
// whatever they share with the test goes through mutex_. "/stall" holds its reply until the
// test releases it (or ten seconds pass, so a failing test still ends).
//
// One worker only: the server library ships prebuilt without ThreadSanitizer instrumentation,
// and hand-offs between several of its workers show up there as false races. Connections are
// closed after each reply so that stopping the server never waits out a keep-alive.
class HttpClientThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.new_task_queue = [] { return new httplib::ThreadPool(1); };
        server_.set_keep_alive_max_count(1);
        server_.Get("/stall", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, 10s, [this] { return release_; });
            response.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        ASSERT_TRUE(server_.is_running());
    }

    void TearDown() override {
        client_.reset();
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    void Record(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        received_.push_back({request.method, request.path, request.body, request.headers,
                             request.params});
    }

    std::vector<Received> ReceivedSoFar() {
        std::lock_guard lock(mutex_);
        return received_;
    }

    httplib::Server server_;
    std::optional<HttpClient> client_{std::in_place};

private:
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::vector<Received> received_;
};

TEST_F(HttpClientThreadTest, ReturnsBodyStatusAndReplyHeaders) {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Reply", "yes");
        response.set_content("こんにちは, world", "text/plain; charset=utf-8");
    });
    const auto request = client_->Get(Url("/hello"));
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(PollUntilDone(*client_, request));
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Body(), "こんにちは, world");
    EXPECT_EQ(request->Header("x-reply"), "yes");
    EXPECT_EQ(request->Header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(request->Header("X-Absent"), "");
    EXPECT_EQ(client_->ActiveCount(), 0u);
}

TEST_F(HttpClientThreadTest, ErrorStatusesCarryErrorTextAndBody) {
    server_.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("detail " + std::string(request.matches[1]), "text/plain");
    });
    for (const int status : {400, 404, 500, 503}) {
        SCOPED_TRACE(status);
        const auto request = client_->Get(Url("/status/" + std::to_string(status)));
        ASSERT_TRUE(PollUntilDone(*client_, request));
        EXPECT_EQ(request->Status(), status);
        EXPECT_EQ(request->Error().rfind("HTTP " + std::to_string(status), 0), 0u)
            << request->Error();
        EXPECT_EQ(request->Body(), "detail " + std::to_string(status));
    }
}

TEST_F(HttpClientThreadTest, StalledReplyEndsAtTheCallersTimeout) {
    const auto request = client_->Get(Url("/stall"), {}, 0.2);
    ASSERT_TRUE(PollUntilDone(*client_, request));
    EXPECT_EQ(request->Status(), 0);
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    EXPECT_EQ(request->Body(), "");
}

// With no time-out from the caller, a reply that stalls still ends, at the client's limit.
TEST_F(HttpClientThreadTest, StalledReplyEndsAtTheDefaultStallLimit) {
    client_.emplace(HttpLimits{.stall_seconds = 1});
    const auto request = client_->Get(Url("/stall"));
    ASSERT_TRUE(PollUntilDone(*client_, request));
    EXPECT_EQ(request->Status(), 0);
    EXPECT_FALSE(request->Error().empty());
    EXPECT_EQ(request->Body(), "");
}

// A reply longer than the cap ends with an error and no body, whether its length was
// announced or it simply kept coming.
TEST_F(HttpClientThreadTest, RepliesLongerThanTheCapEndWithAnError) {
    server_.Get("/big", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(5000, 'x'), "text/plain");
    });
    server_.Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            if (offset >= 5000) {
                sink.done();
                return true;
            }
            const std::string chunk(500, 'y');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    server_.Get("/small", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(1000, 'z'), "text/plain");
    });
    client_.emplace(HttpLimits{.max_body_bytes = 1000});
    for (const char* path : {"/big", "/chunked"}) {
        SCOPED_TRACE(path);
        const auto request = client_->Get(Url(path));
        ASSERT_TRUE(PollUntilDone(*client_, request));
        EXPECT_NE(request->Error().find("longer than the limit of 1000 bytes"), std::string::npos)
            << request->Error();
        EXPECT_EQ(request->Body(), "");
    }
    const auto small = client_->Get(Url("/small"));
    ASSERT_TRUE(PollUntilDone(*client_, small));
    EXPECT_EQ(small->Error(), "");
    EXPECT_EQ(small->Body().size(), 1000u);
}

TEST_F(HttpClientThreadTest, RedirectsAreFollowedUpToTheLimit) {
    server_.Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        const int left = std::stoi(request.matches[1]);
        if (left == 0) {
            response.set_content("arrived", "text/plain");
        } else {
            response.set_redirect("/hop/" + std::to_string(left - 1));
        }
    });
    const auto within = client_->Get(Url("/hop/" + std::to_string(HttpClient::kMaxRedirects)));
    const auto beyond = client_->Get(Url("/hop/" + std::to_string(HttpClient::kMaxRedirects + 1)));
    ASSERT_TRUE(PollUntil(*client_, [&] { return within->IsDone() && beyond->IsDone(); }));

    EXPECT_EQ(within->Status(), 200);
    EXPECT_EQ(within->Error(), "");
    EXPECT_EQ(within->Body(), "arrived");

    EXPECT_NE(beyond->Error().find("redirects"), std::string::npos) << beyond->Error();
    EXPECT_NE(beyond->Body(), "arrived");
}

// curl on its own would follow a redirect to ftp; the client must stop there.
TEST_F(HttpClientThreadTest, RedirectToAnotherSchemeIsRefused) {
    const std::string target = "ftp://127.0.0.1:" + std::to_string(hoshi::test::ClosedPort()) + "/file";
    server_.Get("/to-ftp", [target](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(target);
    });
    const auto request = client_->Get(Url("/to-ftp"));
    ASSERT_TRUE(PollUntilDone(*client_, request));
    EXPECT_NE(request->Error().find("ftp"), std::string::npos) << request->Error();
    EXPECT_NE(request->Error().find("disabled"), std::string::npos) << request->Error();
}

TEST_F(HttpClientThreadTest, FormFieldsArriveIntactAndInOrder) {
    server_.Post("/form", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        response.set_content("ok", "text/plain");
    });
    HttpForm form;
    form.Add("text", "1+1=2 & a=b%20c").Add("名前", "星降る小径").Add("count", std::int64_t{-42});
    const auto request = client_->PostForm(Url("/form"), form);
    ASSERT_TRUE(PollUntilDone(*client_, request));
    EXPECT_EQ(request->Error(), "");

    const auto received = ReceivedSoFar();
    ASSERT_EQ(received.size(), 1u);
    const Received& seen = received[0];
    EXPECT_EQ(seen.method, "POST");
    auto param = [&](const std::string& name) {
        const auto it = seen.params.find(name);
        return it == seen.params.end() ? std::string("<missing>") : it->second;
    };
    EXPECT_EQ(param("text"), "1+1=2 & a=b%20c");
    EXPECT_EQ(param("名前"), "星降る小径");
    EXPECT_EQ(param("count"), "-42");
    EXPECT_EQ(seen.params.size(), 3u);
    EXPECT_LT(seen.body.find("text="), seen.body.find("count="));
    const auto type = seen.headers.find("Content-Type");
    ASSERT_NE(type, seen.headers.end());
    EXPECT_EQ(type->second, "application/x-www-form-urlencoded");
}

TEST_F(HttpClientThreadTest, CustomHeadersReachTheServer) {
    server_.Get("/headers", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        response.set_content("{}", "application/json");
    });
    const HttpHeaders headers = {{"Accept", "application/json"}, {"X-Game", "星降る小径"}};
    const auto request = client_->Get(Url("/headers"), headers);
    ASSERT_TRUE(PollUntilDone(*client_, request));
    EXPECT_EQ(request->Error(), "");

    const auto received = ReceivedSoFar();
    ASSERT_EQ(received.size(), 1u);
    for (const auto& [name, value] : headers) {
        const auto [first, last] = received[0].headers.equal_range(name);
        ASSERT_EQ(std::distance(first, last), 1) << name;
        EXPECT_EQ(first->second, value) << name;
    }
}

TEST_F(HttpClientThreadTest, RequestDroppedByItsOwnerIsAbandoned) {
    std::weak_ptr<HttpRequest> watched;
    {
        const auto request = client_->Get(Url("/stall"));
        watched = request;
        ASSERT_TRUE(PollUntil(*client_, [&] { return ReceivedSoFar().size() == 1; }));
        EXPECT_EQ(client_->ActiveCount(), 1u);
    }
    EXPECT_TRUE(watched.expired());
    client_->Poll();
    EXPECT_EQ(client_->ActiveCount(), 0u);
}

TEST_F(HttpClientThreadTest, DestroyingTheClientCancelsWhatIsInFlight) {
    const auto request = client_->Get(Url("/stall"));
    ASSERT_TRUE(PollUntil(*client_, [&] { return ReceivedSoFar().size() == 1; }));
    ASSERT_FALSE(request->IsDone());
    client_.reset();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_NE(request->Error().find("cancelled"), std::string::npos) << request->Error();
}

TEST_F(HttpClientThreadTest, AwaitingRoutineResumesInTheFrameWhosePollCompletedIt) {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hello", "text/plain");
    });
    CompletionWatch watch;
    test::TestContent content;
    Engine engine{EngineOptions{content.DirString()}};
    Host* host = engine.Scenes().CreateObject("host")->AddComponent<Host>();
    engine.AddSystem(&*client_);
    engine.AddSystem(&watch);

    watch.request = client_->Get(Url("/hello"));
    int resumed = -1;
    host->StartRoutine(AwaitRequest(watch.request, &resumed));
    EXPECT_EQ(resumed, -1);
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (resumed < 0 && std::chrono::steady_clock::now() < deadline) {
        engine.StepFixed();
        EXPECT_EQ(resumed < 0, watch.frame < 0) << "resumed in frame " << resumed;
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_GT(watch.frame, 0);
    EXPECT_EQ(resumed, watch.frame);
    EXPECT_EQ(watch.request->Body(), "hello");
    engine.RemoveSystem(&watch);
    engine.RemoveSystem(&*client_);
}

TEST(HttpFormTest, EncodesEveryReservedByteAndKeepsOrder) {
    HttpForm form;
    form.Add("b", "a b+c").Add("a", "x=1&y=2").Add("n", std::int64_t{7}).Add("b", "").Add("é", "~._-");
    EXPECT_EQ(form.Encode(), "b=a%20b%2Bc&a=x%3D1%26y%3D2&n=7&b=&%C3%A9=~._-");
    EXPECT_EQ(HttpForm().Encode(), "");
}

}  // namespace
}  // namespace hoshi::platform
