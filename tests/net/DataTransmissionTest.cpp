/*
 * Sends reports from coroutines to a loopback server and checks the requests that arrive and the
 * callbacks that fire. A host component runs each routine while the engine steps frames, which
 * also polls the HTTP client. The stored cookie decides whether anything is sent and travels as
 * the hash field. Success and error callbacks are static, so the fixture counts them and clears
 * them again. The last test needs none of this and only compares query strings built from the
 * session.
 */
#include "net/DataTransmission.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/PrefKeys.h"
#include "core/Session.h"
#include "net/AppliDataTransmission.h"
#include "net/ClearReportService.h"
#include "net/InstallCheck.h"
#include "platform/frame/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/settings/Settings.h"
#include "support/LoopbackServer.h"
#include "support/ScopedPrefs.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

using namespace std::chrono_literals;
using platform::Settings;

// An empty component, needed only because routines are started on a component.
class Host : public platform::Component {};

// A run with a network: the engine polls the client each frame; the server is on loopback.
class DataTransmissionTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Post("/api/escape/appli_log.php", server.Reply("ok"));
        server.server.Post("/stall/api/escape/appli_log.php", server.Stalled());
        server.server.Get("/count", server.Reply("counted"));
        ASSERT_TRUE(server.Start());
        // The client makes progress only when the engine steps, so a test has to run frames before
        // a reply can arrive.
        engine.AddSystem(&client);
        host = engine.Scenes().CreateObject("host")->AddComponent<Host>();
        Settings::Set("server.root", server.Url("/"));
        Settings::Set("app.id_ios", "10002");
        // These static callbacks capture the fixture, so TearDown must clear them before it is
        // destroyed.
        DataTransmission::SuccessAction = [this] { ++successes; };
        DataTransmission::ErrAction = [this] { ++errors; };
    }
    void TearDown() override {
        DataTransmission::SuccessAction = nullptr;
        DataTransmission::ErrAction = nullptr;
        // Members are destroyed in reverse order, so the client goes before the engine; left
        // registered, it would be a dangling pointer there.
        engine.RemoveSystem(&client);
    }

    // Frames until the routine ends, with a little real time for the loopback round trip.
    void RunUntil(const std::function<bool()>& done, int max_frames = 2000) {
        // Reaching the frame limit ends the loop without an error, so callers must check their own
        // condition afterwards.
        for (int i = 0; i < max_frames && !done(); ++i) {
            engine.StepFixed();
            std::this_thread::sleep_for(1ms);
        }
    }

    test::ScopedPrefs prefs;
    test::LoopbackServer server;
    test::TestContent content;
    platform::Engine engine{platform::EngineOptions{content.DirString()}};
    platform::HttpClient client;
    Host* host = nullptr;
    int successes = 0;
    int errors = 0;
};

// The records are taken by value so that they live in the coroutine frame across suspensions. The
// ended flag is only pointed to and must outlive the routine.
platform::Routine Send(std::vector<PostData> records, bool* ended) {
    co_await DataTransmission::LogToServer(std::move(records));
    *ended = true;
}

platform::Routine SendThroughThePort(std::vector<PostData> records, bool* ended) {
    co_await DataTransmissionPort::Current().LogToServer(std::move(records));
    *ended = true;
}

platform::Routine SendGet(std::string url, std::vector<GetData> pairs, bool* ended) {
    co_await DataTransmission::IGetRequest(std::move(url), std::move(pairs));
    *ended = true;
}

TEST_F(DataTransmissionTest, WithoutTheCookieNothingIsSent) {
    bool ended = false;
    host->StartRoutine(Send({{"clearstage", 1}}, &ended));
    // Checked before any frame runs: without a cookie the routine returns without suspending.
    EXPECT_TRUE(ended);
    // The condition is never true, so this runs exactly 20 frames, giving an unwanted request time
    // to show up.
    RunUntil([] { return false; }, 20);
    EXPECT_TRUE(server.ReceivedSoFar().empty());
    EXPECT_EQ(successes + errors, 0);
}

TEST_F(DataTransmissionTest, TheClearReportPostsItsFieldsInOrderWithThePlusIntact) {
    // A cookie holding "+" and "/" as Base64 does: a form that is not encoded loses the "+".
    platform::PrefStore::Default().SetString(PrefKeys::Cookie, "ab+c/d==");
    bool ended = false;
    ClearReportService service;
    host->StartRoutine(SendThroughThePort({{"clearstage", 3}, {"ratio", 0.5f}, {"who", std::string("美春")}}, &ended));
    RunUntil([&] { return ended; });
    ASSERT_TRUE(ended);
    const auto received = server.ReceivedSoFar();
    ASSERT_EQ(received.size(), 1u);
    // The hash, os and aid fields come first, then the records in the order given. The float
    // record "ratio" is absent from the body, while the integer and the string are kept. The name
    // is sent as percent-encoded UTF-8, three bytes for each character.
    EXPECT_EQ(received[0].body, "hash=ab%2Bc%2Fd%3D%3D&os=ios&aid=10002&clearstage=3&who=%E7%BE%8E%E6%98%A5");
    EXPECT_EQ(received[0].params.find("hash")->second, "ab+c/d==");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(errors, 0);
}

TEST_F(DataTransmissionTest, AStalledServerCallsNeitherCallbackAndTheGameGoesOn) {
    platform::PrefStore::Default().SetString(PrefKeys::Cookie, "cookie");
    Settings::Set("server.root", server.Url("/stall/"));
    bool ended = false;
    host->StartRoutine(Send({{"clearstage", 2}}, &ended));
    // At most 360 frames are allowed, so the sender's own time-out has to end the routine within
    // them; the server never replies.
    RunUntil([&] { return ended; }, 60 * 6);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(DataTransmission::IsTimeout);
    // A time-out is reported through IsTimeout alone, unlike an error reply, which calls
    // ErrAction.
    EXPECT_EQ(successes + errors, 0);
}

TEST_F(DataTransmissionTest, AnErrorReplyCallsErrAction) {
    platform::PrefStore::Default().SetString(PrefKeys::Cookie, "cookie");
    // No handler is registered under this prefix, so the server answers with an error status.
    Settings::Set("server.root", server.Url("/missing/"));
    bool ended = false;
    host->StartRoutine(Send({{"clearstage", 2}}, &ended));
    RunUntil([&] { return ended; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(DataTransmissionTest, GetReportsAppendTheirPairsEncodedInOrder) {
    platform::PrefStore::Default().SetString(PrefKeys::Cookie, "a+b");
    bool ended = false;
    host->StartRoutine(SendGet(server.Url("/count"), {{"first", "1"}, {"second", "x y"}}, &ended));
    RunUntil([&] { return ended; });
    const auto received = server.ReceivedSoFar();
    ASSERT_EQ(received.size(), 1u);
    // The hash is not among the pairs passed in; it is added from the cookie. An unencoded "+"
    // would be decoded as a space, so getting "a+b" back proves the encoding.
    EXPECT_EQ(received[0].params.find("hash")->second, "a+b");
    EXPECT_EQ(received[0].params.find("second")->second, "x y");
    EXPECT_EQ(successes, 1);
}

TEST(AppliDataTransmissionTest, QueriesPerKind) {
    using T = AppliDataTransmission::DataType;
    // The goal and play kinds take their key from this stage and ignore the argument, giving Goal3
    // and 3 instead of x. Only the login kind uses the key passed in.
    Session::SetString("プレイステージ", "3");
    EXPECT_EQ(AppliDataTransmission::Query(T::日別ログインカウント, "20261223"), "?mode=login&key=20261223&count=1");
    EXPECT_EQ(AppliDataTransmission::Query(T::ステージ別クリアカウント, "x"), "?mode=goal&key=Goal3&count=1");
    EXPECT_EQ(AppliDataTransmission::Query(T::ステージ別プレイカウント, "x"), "?mode=play&key=3&count=1");
    EXPECT_EQ(AppliDataTransmission::Query(T::武器所持ユーザーカウント, "x"), "?mode=weapon&key=&count=1");
    // The session is shared state, so the stage is removed before other tests run.
    Session::AllDelete();
}

}  // namespace
}  // namespace hoshi
