/*
 * Shares through a Social component against a loopback HTTP server and checks what leaves it: the
 * posted body, the address handed to UrlOpener and the log. HttpClient is an engine system, so
 * requests move on only as RunUntilPosts steps frames. The settings supply the game server's root
 * and the share pages, and a test may overwrite them after SetUp. UrlOpener's record is static and
 * is therefore cleared around each test. The later tests cover which addresses OpenLink lets out
 * and how UrlEscape encodes bytes.
 */
#include "social/Social.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/StageFixture.h"
#include "platform/device/UrlOpener.h"
#include "platform/http/HttpClient.h"
#include "platform/settings/Settings.h"
#include "social/OpenLink.h"
#include "support/LoopbackServer.h"

namespace hoshi::test {
namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr const char* kShareText = "星降る小径 #謎 & 100% +α";
// The UTF-8 bytes of kShareText, percent-encoded. A space becomes %20 and not a plus sign, and #,
// &, % and + are encoded as well, because each of them would otherwise change how the query is
// read.
constexpr const char* kEscaped = "%E6%98%9F%E9%99%8D%E3%82%8B%E5%B0%8F%E5%BE%84%20%23%E8%AC%8E%20%26%20100%25%20%2B%CE%B1";

// A share button against a loopback game server.
class SocialTest : public StageFixture {
protected:
    void SetUp() override {
        server.server.Post("/wendlow/share/str.php", server.Reply(kShareText));
        // A second root whose reply is status 500. A test reaches it by pointing server.root at
        // /broken/, with the rest of the path unchanged.
        server.server.Post("/broken/wendlow/share/str.php", [](const httplib::Request&, httplib::Response& rs) {
            rs.status = 500;
        });
        ASSERT_TRUE(server.Start());
        Settings::Set("server.root", server.Url("/"));
        Settings::Set("share.twitter", "https://share.example.invalid/x/");
        Settings::Set("share.line", "https://share.example.invalid/line/");
        engine.AddSystem(&client);
        social = Make("Share")->AddComponent<Social>();
        UrlOpener::ClearRecorded();
    }
    void TearDown() override {
        // The client is a member of this class and is destroyed before the engine in the base
        // class, so the engine must let go of it here.
        engine.RemoveSystem(&client);
        UrlOpener::ClearRecorded();
    }
    void RunUntilPosts(std::size_t posts) {
        // posts is the total since the server started, not the number of new ones: a second share
        // in the same test waits for 2. The limit of 2000 rounds ends the wait when a request
        // never arrives, and the test's own checks then fail.
        for (int i = 0; i < 2000 && server.ReceivedSoFar().size() < posts; ++i) {
            engine.StepFixed();
            std::this_thread::sleep_for(1ms);
        }
        // The reply arrives a poll or two after the server saw the request.
        for (int i = 0; i < 200; ++i) {
            engine.StepFixed();
            std::this_thread::sleep_for(1ms);
        }
    }
    LoopbackServer server;
    HttpClient client;
    Social* social = nullptr;
};

TEST_F(SocialTest, SharesPostTheirNetworkAndNumberAndOpenThePageWithTheTextEscaped) {
    social->StartRoutine(social->Twitter(3));
    // The first share runs to its end before the second starts, which fixes the order of both the
    // received bodies and the opened addresses.
    RunUntilPosts(1);
    social->StartRoutine(social->LINE(7));
    RunUntilPosts(2);
    const auto received = server.ReceivedSoFar();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].body, "type=twitter&com=3");
    EXPECT_EQ(received[1].body, "type=line&com=7");
    ASSERT_EQ(UrlOpener::Recorded().size(), 2u);
    EXPECT_EQ(UrlOpener::Recorded()[0], std::string("https://share.example.invalid/x/intent/tweet?text=") + kEscaped);
    EXPECT_EQ(UrlOpener::Recorded()[1], std::string("https://share.example.invalid/line/R/msg/text/?") + kEscaped);
}

TEST_F(SocialTest, ThePlainShareOnlyLogsTheText) {
    // With the type All the body carries only the number, without a type part, and the text from
    // the server goes to the log instead of to a page.
    social->type = SNSType::All;
    social->field = 2;
    social->OnSNS();
    RunUntilPosts(1);
    const auto received = server.ReceivedSoFar();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].body, "com=2");
    EXPECT_TRUE(log.Contains(kShareText));
    EXPECT_TRUE(log.Contains("Share"));
    EXPECT_TRUE(UrlOpener::Recorded().empty());
}

TEST_F(SocialTest, AFailedRequestOpensNothing) {
    // The component already exists when the root changes, so this also relies on the root being
    // read when the request is made.
    Settings::Set("server.root", server.Url("/broken/"));
    social->StartRoutine(social->Twitter(1));
    RunUntilPosts(1);
    EXPECT_TRUE(log.Contains("Social: HTTP 500"));
    EXPECT_TRUE(UrlOpener::Recorded().empty());
}

// The types without a share page have an empty address, and an empty address opens nothing.
TEST_F(SocialTest, TypesWithoutASharePageOpenNothing) {
    for (SNSType type : {SNSType::LINE_FRIENDS, SNSType::FaceBook, SNSType::All}) {
        social->type = type;
        social->SuccessFull("text");
    }
    EXPECT_TRUE(UrlOpener::Recorded().empty());
    EXPECT_TRUE(log.Contains("Social: empty address; nothing opens"));
    // No line from UrlOpener may appear: the empty address has to stop in Social, before the
    // opener is asked.
    EXPECT_FALSE(log.Contains("UrlOpener"));
}

TEST_F(SocialTest, TheButtonsOpenTheMakersPages) {
    Settings::Set("social.twitter", "https://social.example.invalid/twitter/test");
    Settings::Set("social.line", "https://social.example.invalid/line/test");
    // Four types give three addresses. LINE_FRIENDS shares the page of LINE, and FaceBook adds
    // nothing to the record.
    for (SNSType type : {SNSType::Twitter, SNSType::LINE, SNSType::LINE_FRIENDS, SNSType::FaceBook}) {
        social->type = type;
        social->OnSNS();
    }
    EXPECT_EQ(UrlOpener::Recorded(), (std::vector<std::string>{"https://social.example.invalid/twitter/test",
                                                               "https://social.example.invalid/line/test",
                                                               "https://social.example.invalid/line/test"}));
}

// Whatever a setting holds, only http, https and mailto addresses go out.
TEST_F(SocialTest, OnlyWebAndMailAddressesOpen) {
    // Besides the accepted schemes there are refused ones, an address with no scheme, an empty
    // one, and an https address with shell characters and a newline, which shows that a good
    // scheme alone is not enough.
    struct Case {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://share.example.invalid/x/", true},
        {"http://share.example.invalid/x/", true},
        {"mailto:support@example.invalid?subject=a", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"share.example.invalid/x/", false},
        {"https://a.example.invalid/$(touch /tmp/x)\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Cleared for each row, so the expected count of 1 or 0 belongs to this address alone.
        UrlOpener::ClearRecorded();
        EXPECT_EQ(OpenLink(c.address, "test"), c.opens);
        EXPECT_EQ(UrlOpener::Recorded().size(), c.opens ? 1u : 0u);
    }
}

TEST(UrlEscapeTest, EveryReservedByteIsEncoded) {
    // Letters, digits and the marks - . _ ~ pass through unchanged.
    EXPECT_EQ(UrlEscape("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(UrlEscape("a b+c&d=e/f?g#h"), "a%20b%2Bc%26d%3De%2Ff%3Fg%23h");
    // A byte below 0x10 still needs two hex digits, so a newline is %0A and not %A.
    EXPECT_EQ(UrlEscape("\n"), "%0A");
}

}  // namespace
}  // namespace hoshi::test
