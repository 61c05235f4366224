/*
 * Checks that the install cookie is made and stored encrypted on the first call, then returned
 * unchanged by later calls, even after the preferences are reopened.
 */
#include "net/InstallCheck.h"

#include <gtest/gtest.h>

#include <regex>

#include "core/Crypt.h"
#include "platform/prefs/PrefStore.h"
#include "support/ScopedPrefs.h"

namespace hoshi {
namespace {

TEST(InstallCheckTest, TheCookieIsMadeOnceInItsForm) {
    test::ScopedPrefs prefs;
    auto& store = platform::PrefStore::Default();
    EXPECT_FALSE(store.HasKey("クッキー"));
    const std::string stored = InstallCheck::CookieCreate();
    EXPECT_EQ(store.GetString("クッキー"), stored);
    // This is the encrypted length; the decrypted cookie has 22 characters, "sm" and 20 hex
    // digits.
    EXPECT_EQ(stored.size(), 44u);
    const std::string cookie = Crypt::Decrypt(stored);
    EXPECT_TRUE(std::regex_match(cookie, std::regex("sm[0-9a-f]{20}"))) << cookie;
    EXPECT_EQ(InstallCheck::CookieCreate(), stored);
    prefs.Reopen();
    EXPECT_EQ(InstallCheck::CookieCreate(), stored);
}

}  // namespace
}  // namespace hoshi
