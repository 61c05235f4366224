/*
 * Checks which addresses UrlOpener accepts and what it does with them in its two modes. Open first
 * applies the same test as IsAcceptable and logs a refusal; an accepted address is then kept in a
 * list in Record mode, or passed to xdg-open in Launch mode. The launch tests put a small script
 * in that program's place and wait for the file it writes, because the child runs alongside the
 * test. Mode and list are static, so the fixture restores both.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/device/UrlOpener.h"
#include "platform/log/Debug.h"
#include "support/ScopedEnv.h"
#include "support/TestContent.h"

namespace hoshi::platform {
namespace {

namespace fs = std::filesystem;
using hoshi::test::ReadFile;

class UrlOpenerTest : public ::testing::Test {
protected:
    ~UrlOpenerTest() override {
        // Back to Record, so that a later test cannot start a real program after a launch test.
        UrlOpener::SetMode(UrlOpener::Mode::Record);
        UrlOpener::ClearRecorded();
    }
    CaptureSink sink;
};

TEST_F(UrlOpenerTest, OnlyHttpHttpsAndMailtoWithoutControlCharactersAreAccepted) {
    struct Case {
        std::string address;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.com/", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/a?b=c", true},
        {"Http://example.com/path#frag", true},
        {"mailto:support@example.com?subject=お問い合わせ", true},
        {"MAILTO:a@b", true},
        {"https://example.com/search?q=two words", true},
        {"", false},
        {"example.com", false},
        {"//example.com", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/", false},
        {"tel:0123456789", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"httpx://example.com", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"https:", false},
        {"https:/example.com", false},
        {"https://", false},
        {"mailto:", false},
        {"http:///etc/passwd", false},
        {"https://user@/x", false},
        {"https://:443/", false},
        {"https://user@example.com:8443/x", true},
        {"http://[::1]:8080/", true},
        {"mailto:a@b?attach=/etc/passwd", false},
        {"mailto:a@b?subject=hi&%61ttach=/etc/passwd", false},
        {"mailto:a@b?cc=c@d", false},
        {"mailto:a@b?Subject=hi&BODY=text%20here", true},
        {"https://example.com/\n", false},
        {"https://exa\tmple.com", false},
        {"https://example.com/\x7f", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com/\xC2\x85", false},
        {"https://example.com/\xC2\xA0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(UrlOpener::IsAcceptable(c.address), c.accepted);
        // Emptied for each case, so the size below is 1 or 0 for this address alone.
        UrlOpener::ClearRecorded();
        EXPECT_EQ(UrlOpener::Open(c.address), c.accepted);
        EXPECT_EQ(UrlOpener::Recorded().size(), c.accepted ? 1u : 0u);
    }
}

TEST_F(UrlOpenerTest, ARefusalIsLoggedWithTheAddressMadePrintable) {
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    EXPECT_TRUE(sink.Contains("UrlOpener: refused \"file:///etc/passwd\": only http, https and mailto"));
    // A raw line break would split the log entry, so the two bytes must appear as the text
    // \x0D\x0A.
    EXPECT_FALSE(UrlOpener::Open("https://example.com/\r\nX"));
    EXPECT_TRUE(sink.Contains("refused \"https://example.com/\\x0D\\x0AX\": it contains a control character"));
    EXPECT_FALSE(UrlOpener::Open("https://example.com/\xC2\x85next"));
    EXPECT_TRUE(sink.Contains("refused \"https://example.com/\\xC2\\x85next\""));
    EXPECT_TRUE(UrlOpener::Recorded().empty());
}

TEST_F(UrlOpenerTest, RecordModeIsTheDefaultAndKeepsTheAddressesInOrder) {
    EXPECT_EQ(UrlOpener::CurrentMode(), UrlOpener::Mode::Record);
    EXPECT_TRUE(UrlOpener::Open("https://example.com/review"));
    EXPECT_TRUE(UrlOpener::Open("mailto:help@example.com?subject=report"));
    EXPECT_EQ(UrlOpener::Recorded(),
              (std::vector<std::string>{"https://example.com/review", "mailto:help@example.com?subject=report"}));
    EXPECT_TRUE(sink.Contains("UrlOpener: open https://example.com/review"));
    UrlOpener::ClearRecorded();
    EXPECT_TRUE(UrlOpener::Recorded().empty());
}

// Children of this process, running or exited and not yet reaped.
int Children() {
    int children = 0;
    const std::string self = std::to_string(getpid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        // Process folders in /proc have purely numeric names; the rest are skipped.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // A process may end between the listing and this read, and is then left out of the count.
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid ...; comm may hold spaces, so read after the last ')'.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state, ppid;
        rest >> state >> ppid;
        if (ppid == self) ++children;
    }
    return children;
}

// Polls `done` every 5 ms for up to about ten seconds and returns whether it came true. The
// condition is tested before the deadline, so one that already holds succeeds without sleeping.
template <class Done>
bool WaitUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A stand-in `xdg-open`, first on PATH, that writes how many arguments it got and the first.
class UrlOpenerLaunchTest : public UrlOpenerTest {
protected:
    UrlOpenerLaunchTest() {
        const fs::path out = content.Dir() / "received";
        // The script writes to a temporary name and then renames it, so once "received" exists its
        // content is complete. It holds the argument count, a line break and the first argument,
        // with no line break at the end.
        content.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" + out.string() +
                                          ".tmp'\nmv '" + out.string() + ".tmp' '" + out.string() + "'\n");
        fs::permissions(content.Dir() / "bin/xdg-open", fs::perms::owner_all);
        // The script's folder comes first, to be found before an installed xdg-open; the system
        // folders remain because the script needs mv.
        env.Set("PATH", (content.Dir() / "bin").string() + ":/usr/bin:/bin");
        UrlOpener::SetMode(UrlOpener::Mode::Launch);
    }
    test::TestContent content;
    test::ScopedEnv env;
};

TEST_F(UrlOpenerLaunchTest, TheAddressArrivesAsOneUntouchedArgumentAndAThreadReapsTheChild) {
    const std::string marker = (content.Dir() / "ran").string();
    // Quotes, semicolons, `$(...)`, backticks, `||` and `$HOME` all mean something to a shell. If
    // one parsed the address, a touch could create the marker file, or the text would arrive
    // altered or split.
    const std::string address = "https://example.com/a b?q=\"quoted\"&r='single';touch " + marker + ";$(touch " +
                                marker + ")`touch " + marker + "`|| touch " + marker + " &x=$HOME";
    ASSERT_TRUE(UrlOpener::Open(address));
    EXPECT_TRUE(UrlOpener::Recorded().empty());
    const fs::path received = content.Dir() / "received";
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(received); })) << "the stand-in xdg-open never ran";
    // The leading 1 is the argument count, which shows that the spaces did not split the address.
    EXPECT_EQ(ReadFile(received), "1\n" + address);
    EXPECT_FALSE(fs::exists(marker)) << "part of the address was run as a command";
    // An exited child stays in /proc under its parent until it is waited for, so the count reaches
    // zero only after reaping. Polling is needed because that happens on another thread.
    EXPECT_TRUE(WaitUntil([] { return Children() == 0; })) << "the child was not reaped";
}

TEST_F(UrlOpenerLaunchTest, AMissingProgramIsLoggedAndReported) {
    // The folder does not exist, so no xdg-open can be found, and Open must report the failed
    // start through its own return value.
    env.Set("PATH", (content.Dir() / "nothing-here").string());
    EXPECT_FALSE(UrlOpener::Open("https://example.com/"));
    EXPECT_TRUE(sink.Contains("UrlOpener: cannot start xdg-open for \"https://example.com/\""));
}

}  // namespace
}  // namespace hoshi::platform
