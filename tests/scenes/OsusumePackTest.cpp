#include "scenes/OsusumePack.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Crypt.h"
#include "core/PrefKeys.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/settings/Settings.h"
#include "support/ScopedPrefs.h"

namespace hoshi {
namespace {

using test::ScopedPrefs;

// What is stored under "クッキー" comes from an older run, another build or a damaged file: a
// value that is no cookie is logged and the page is asked for without one, never with the
// deciphered garbage in its address.
TEST(OsusumePackTest, ACorruptStoredCookieIsLoggedAndUsedAsNone) {
    ScopedPrefs prefs;
    auto& store = platform::PrefStore::Default();
    const std::string good = Crypt::Encrypt("abc123");
    platform::Settings::Set("crypt.key", "ffffffffffffffffffffffffffffffff");
    const std::string other_key = Crypt::Encrypt("abc123");
    platform::Settings::Set("crypt.key", ScopedPrefs::kKey);
    struct Case {
        const char* name;
        std::string stored;
        const char* log;
    } cases[] = {
        {"bad Base64", "%%%not base64%%%", "does not decrypt"},
        {"wrong length", "AAAA", "does not decrypt"},
        {"a block short", good.substr(0, 20) + "==", "does not decrypt"},
        {"another key's cipher", other_key, "deciphers to no cookie"},
        {"an empty cipher", Crypt::Encrypt(std::string(32, '\0')), "deciphers to no cookie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.SetString(PrefKeys::Cookie, c.stored);
        platform::CaptureSink log;
        EXPECT_EQ(OsusumePack::StoredCookie(), std::nullopt);
        EXPECT_TRUE(log.Contains(c.log));
        const std::string address = OsusumePack::PageAddress();
        EXPECT_EQ(address.substr(address.size() - 11), "&unique_id=");
    }
    store.SetString(PrefKeys::Cookie, good);
    EXPECT_EQ(OsusumePack::StoredCookie(), "abc123");
    EXPECT_NE(OsusumePack::PageAddress().find("osusume/osusumepack.php?fid="), std::string::npos);
    EXPECT_NE(OsusumePack::PageAddress().find("&os=ios&version=100&unique_id=abc123"), std::string::npos);
}

TEST(OsusumePackTest, NoCookieStoredIsLoggedAndUsedAsNone) {
    ScopedPrefs prefs;
    platform::CaptureSink log;
    EXPECT_EQ(OsusumePack::StoredCookie(), std::nullopt);
    EXPECT_TRUE(log.Contains("no install cookie"));
}

// Display and Close wait for the page area; LoadPackPage shows the frame regardless and hands
// the page's address on.
TEST(OsusumePackTest, DisplayBeforeThePageAreaIsMeasuredDoesNothing) {
    ScopedPrefs prefs;
    platform::SceneObject frame("Frame");
    OsusumePack pack;
    pack.frame = &frame;
    std::string opened;
    pack.open_page = [&](std::string_view address) { opened = address; return true; };
    pack.Awake();
    EXPECT_FALSE(pack.ViewStat());
    pack.Display();
    EXPECT_FALSE(pack.ViewStat());
    pack.LoadPackPage();
    EXPECT_TRUE(pack.ViewStat());
    EXPECT_EQ(opened, OsusumePack::PageAddress());
    pack.Close();
    EXPECT_TRUE(pack.ViewStat());
    pack.MeasurePageArea();
    pack.Close();
    EXPECT_FALSE(pack.ViewStat());
    pack.Display();
    EXPECT_TRUE(pack.ViewStat());
}

}  // namespace
}  // namespace hoshi
