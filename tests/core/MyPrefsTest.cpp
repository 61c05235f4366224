/*
 * Drives the typed preferences of MyPrefs and checks what reaches the PrefStore beneath them.
 * Flush writes the values as text, next to a "KeysInfo" index that names the keys with their
 * types, and Reopen plays the part of a new run that loads through that index. Some tests write
 * the store directly to feed the loader.
 */
#include "core/MyPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/PrefStore.h"
#include "support/ScopedPrefs.h"

namespace hoshi {
namespace {

using platform::PrefStore;
using test::ScopedPrefs;

TEST(MyPrefsTest, FlushWritesEveryTypeAndANewRunLoadsItBack) {
    ScopedPrefs prefs;
    MyPrefs::SetInt("coins", -7);
    MyPrefs::SetFloat("volume", 0.25f);
    MyPrefs::SetBoolean("muted", true);
    MyPrefs::SetString("name", "美春");
    MyPrefs::Flush();
    auto& store = PrefStore::Default();
    // The index is sorted by key, not by the order of the Set calls, and the suffix gives the
    // type: i, f, b or s.
    EXPECT_EQ(store.GetString("KeysInfo"), "coins_i,muted_b,name_s,volume_f");
    EXPECT_EQ(store.GetString("coins"), "-7");
    EXPECT_EQ(store.GetString("volume"), "0.25");
    EXPECT_EQ(store.GetString("muted"), "True");
    EXPECT_EQ(store.GetString("name"), "美春");

    prefs.Reopen();
    EXPECT_EQ(MyPrefs::GetInt("coins"), -7);
    EXPECT_FLOAT_EQ(MyPrefs::GetFloat("volume"), 0.25f);
    EXPECT_TRUE(MyPrefs::GetBoolean("muted"));
    EXPECT_EQ(MyPrefs::GetString("name"), "美春");
}

TEST(MyPrefsTest, DefaultsInsertOnlyWhenGiven) {
    ScopedPrefs prefs;
    EXPECT_EQ(MyPrefs::GetInt("absent"), 0);
    EXPECT_FALSE(MyPrefs::HasKey("absent"));
    EXPECT_EQ(MyPrefs::GetString("absent"), std::nullopt);
    // A default passed by the caller is stored as if it had been set, so the next Flush writes it;
    // the reads above pass none and leave no key behind.
    EXPECT_EQ(MyPrefs::GetInt("lives", 5), 5);
    EXPECT_TRUE(MyPrefs::HasKey("lives"));
    MyPrefs::Flush();
    EXPECT_EQ(PrefStore::Default().GetString("lives"), "5");
    EXPECT_EQ(PrefStore::Default().GetString("KeysInfo"), "lives_i");
}

TEST(MyPrefsTest, AFlushWithoutChangesWritesNothing) {
    ScopedPrefs prefs;
    MyPrefs::Flush();
    EXPECT_FALSE(PrefStore::Default().HasKey("KeysInfo"));
}

TEST(MyPrefsTest, ATypedReadOfAnotherTypeIsAnError) {
    ScopedPrefs prefs;
    MyPrefs::SetInt("n", 1);
    MyPrefs::SetString("s", "x");
    EXPECT_THROW(MyPrefs::GetFloat("n"), MyPrefs::TypeError);
    EXPECT_THROW(MyPrefs::GetInt("s"), MyPrefs::TypeError);
    EXPECT_THROW(MyPrefs::GetString("n"), MyPrefs::TypeError);
}

TEST(MyPrefsTest, DeleteKeyLeavesTheIndexAtOnce) {
    ScopedPrefs prefs;
    MyPrefs::SetInt("a", 1);
    MyPrefs::SetInt("b", 2);
    MyPrefs::Flush();
    // No Flush follows: the deletion itself must rewrite the index from "a_i,b_i" to "b_i".
    MyPrefs::DeleteKey("a");
    EXPECT_FALSE(PrefStore::Default().HasKey("a"));
    EXPECT_EQ(PrefStore::Default().GetString("KeysInfo"), "b_i");
    prefs.Reopen();
    EXPECT_FALSE(MyPrefs::HasKey("a"));
    EXPECT_EQ(MyPrefs::GetInt("b"), 2);
}

TEST(MyPrefsTest, AKeyWithTheSeparatorIsRefused) {
    ScopedPrefs prefs;
    // A comma separates index items, so this key would come back as two items, "a" and "b_i_i".
    // The call is dropped without an exception.
    MyPrefs::SetInt("a,b_i", 1);
    EXPECT_FALSE(MyPrefs::HasKey("a,b_i"));
    MyPrefs::SetInt("ok", 2);
    MyPrefs::Flush();
    EXPECT_EQ(PrefStore::Default().GetString("KeysInfo"), "ok_i");
}

TEST(MyPrefsTest, UnreadableIndexItemsAreSkippedAndTheRestLoads) {
    ScopedPrefs prefs;
    auto& store = PrefStore::Default();
    // "bad" holds no number, "odd_x" has an unknown type, the empty item and "z" have no suffix,
    // and "good_s" repeats a key already listed as an int; the int reading stands.
    store.SetString("KeysInfo", "good_i,bad_i,odd_x,,z,good_s,flag_b");
    store.SetString("good", "12");
    store.SetString("bad", "twelve");
    store.SetString("flag", "True");
    prefs.Reopen();
    EXPECT_EQ(MyPrefs::GetInt("good"), 12);
    EXPECT_FALSE(MyPrefs::HasKey("bad"));
    EXPECT_FALSE(MyPrefs::HasKey("odd"));
    EXPECT_TRUE(MyPrefs::GetBoolean("flag"));
}

TEST(MyPrefsTest, AKilledProcessLosesNothingFlushed) {
    ScopedPrefs prefs;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        MyPrefs::SetInt("kept", 99);
        MyPrefs::SetString("word", "残る");
        MyPrefs::Flush();
        const char done = 1;
        // The byte goes out after Flush has returned, so the parent cannot kill the child too
        // early.
        if (write(ready[1], &done, 1) != 1) _exit(1);
        // Waiting here for SIGKILL means that no exit handler or destructor gets a chance to write
        // the data.
        pause();
        _exit(0);
    }
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    prefs.Reopen();
    EXPECT_EQ(MyPrefs::GetInt("kept"), 99);
    EXPECT_EQ(MyPrefs::GetString("word"), "残る");
}

}  // namespace
}  // namespace hoshi
