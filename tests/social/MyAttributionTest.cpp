/*
 * Checks that the attribution component connects only with a well-formed key, and that neither the
 * key nor a push token reaches the log. The tests put a key into the settings, start the component
 * through its shared instance or by hand, and then search the captured log lines.
 */
#include "social/MyAttribution.h"

#include <gtest/gtest.h>

#include "engine/StageFixture.h"
#include "platform/settings/Settings.h"
#include "social/MyPushService.h"

namespace hoshi::test {
namespace {

using namespace platform;

// A key of the accepted form: 32 characters, all capital letters and digits.
constexpr const char* kKey = "A1B2C3D4E5F6G7H8J9K0L1M2N3P4Q5R6";

class MyAttributionTest : public StageFixture {};

// The start-up takes the instance; it connects once with the key and never shows the key.
TEST_F(MyAttributionTest, ConnectsWithTheKeyWithoutShowingIt) {
    Settings::Set(MyAttribution::kApiKeySetting, kKey);
    MyAttribution& attribution = MyAttribution::Instance();
    EXPECT_EQ(&MyAttribution::Instance(), &attribution);
    Frames(2);
    EXPECT_TRUE(log.Contains("AttributionClient: connect"));
    EXPECT_TRUE(log.Contains("MyAttribution: 接続しました"));
    EXPECT_FALSE(log.Contains(kKey));
    // The first six characters are searched for too, so logging a shortened key also fails.
    EXPECT_FALSE(log.Contains("A1B2C3"));
}

TEST_F(MyAttributionTest, AKeyOfTheWrongFormConnectsNothingAndIsNotShown) {
    // Besides the empty key, each one breaks a single rule: small letters, 31 characters, 33
    // characters.
    for (const char* key : {"", "a1b2c3d4e5f6g7h8j9k0l1m2n3p4q5r6", "A1B2C3D4E5F6G7H8J9K0L1M2N3P4Q5R", "A1B2C3D4E5F6G7H8J9K0L1M2N3P4Q5R6X"}) {
        SCOPED_TRACE(key);
        Settings::Set(MyAttribution::kApiKeySetting, key);
        // A new sink for each key keeps the lines of one turn from answering the checks of the
        // next.
        CaptureSink captured;
        auto* attribution = Make("Attribution")->AddComponent<MyAttribution>();
        attribution->Start();
        EXPECT_FALSE(captured.Contains("AttributionClient"));
        EXPECT_TRUE(captured.Contains(MyAttribution::kApiKeySetting));
        // Any text contains the empty string, so this search means something only for a key with
        // characters in it.
        if (*key) {
            EXPECT_FALSE(captured.Contains(key));
        }
    }
    EXPECT_TRUE(MyAttribution::IsApiKey(kKey));
}

TEST_F(MyAttributionTest, ThePushHandlersOnlyLogAndKeepTheTokenOut) {
    MyPushService& push = MyPushService::Instance();
    push.OnApplicationPause(true);
    push.OnApplicationPause(false);
    push.OnTokenReceived("secret-token-123");
    push.OnMessageReceived("maker");
    EXPECT_TRUE(log.Contains("applicationWillResignActive or onPause"));
    EXPECT_TRUE(log.Contains("applicationDidBecomeActive or onResume"));
    EXPECT_TRUE(log.Contains("a registration token was received"));
    EXPECT_FALSE(log.Contains("secret-token-123"));
    EXPECT_TRUE(log.Contains("Received a new message from: maker"));
}

}  // namespace
}  // namespace hoshi::test
