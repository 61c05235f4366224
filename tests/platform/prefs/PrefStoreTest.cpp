/*
 * Checks the everyday contract of PrefStore: typed reads with defaults, overwriting, deleting,
 * exact values, arbitrary keys, and opening. The fixture gives each test its own folder with an
 * open store in it. Tests that care about what is on disk call Reopen() between writing and
 * reading, so the values must come back through the file. The last two tests open stores
 * themselves, as they are about the path given to Open.
 */
#include "platform/prefs/PrefStore.h"

#include "platform/log/Debug.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace hoshi::platform {
namespace {

class PrefStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir_.Dir() / PrefStore::kFileName; }
    // Resets before opening: a plain assignment would open the new store while the old one was
    // still open.
    void Reopen() {
        store_.reset();
        store_ = PrefStore::Open(File());
    }

    // Must be declared before store_: File() needs the folder when store_ is initialised, and the
    // store is then destroyed before the folder object.
    test::TestContent dir_;
    std::unique_ptr<PrefStore> store_ = PrefStore::Open(File());
};

// One entry written with one type and read back with each type: only the same type sees it.
enum class Kind { String, Int, Float };

// The kind used to write the entry and what each getter must then return; a getter of another type
// must give the default passed in the test.
struct TypedCase {
    Kind written;
    std::string expectString;
    int expectInt;
    float expectFloat;
};

class PrefStoreTypedTest : public PrefStoreTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(PrefStoreTypedTest, ReadsOnlyTheTypeItWasWrittenWith) {
    const TypedCase& c = GetParam();
    switch (c.written) {
        case Kind::String: store_->SetString("entry", "12"); break;
        case Kind::Int: store_->SetInt("entry", 12); break;
        case Kind::Float: store_->SetFloat("entry", 12.0f); break;
    }
    EXPECT_TRUE(store_->HasKey("entry"));
    EXPECT_EQ(store_->GetString("entry", "default"), c.expectString);
    EXPECT_EQ(store_->GetInt("entry", -1), c.expectInt);
    EXPECT_EQ(store_->GetFloat("entry", -1.5f), c.expectFloat);
}

// Each row has one real value and two defaults. Written as an int, the entry reads as "default",
// 12 and -1.5, so not even the int 12 is converted to a float.
INSTANTIATE_TEST_SUITE_P(Types, PrefStoreTypedTest,
                         ::testing::Values(TypedCase{Kind::String, "12", -1, -1.5f},
                                           TypedCase{Kind::Int, "default", 12, -1.5f},
                                           TypedCase{Kind::Float, "default", -1, 12.0f}));

TEST_F(PrefStoreTest, MissingKeyReadsAsTheCallersDefault) {
    EXPECT_FALSE(store_->HasKey("Point"));
    EXPECT_EQ(store_->GetString("Point", "none"), "none");
    // Without a default argument, a missing string reads as empty.
    EXPECT_EQ(store_->GetString("Point"), "");
    EXPECT_EQ(store_->GetInt("Point", 7), 7);
    EXPECT_EQ(store_->GetFloat("Point", 0.25f), 0.25f);
}

TEST_F(PrefStoreTest, OverwritingChangesValueAndType) {
    store_->SetInt("LastStage", 3);
    store_->SetInt("LastStage", 4);
    EXPECT_EQ(store_->GetInt("LastStage", 0), 4);
    store_->SetString("LastStage", "four");
    // The string has replaced the int under the same key, so the int getter falls back to its
    // default of 0 and not to the earlier 4.
    EXPECT_EQ(store_->GetInt("LastStage", 0), 0);
    EXPECT_EQ(store_->GetString("LastStage"), "four");
}

TEST_F(PrefStoreTest, ValuesKeepEveryByteAndBit) {
    // The length of 3 is needed: built from the literal alone, the string would end at the NUL and
    // hold just "a".
    const std::string withNul("a\0b", 3);
    store_->SetString("binary", withNul);
    store_->SetString("empty", "");
    store_->SetInt("min", std::numeric_limits<int>::min());
    store_->SetInt("max", std::numeric_limits<int>::max());
    store_->SetFloat("tenth", 0.1f);
    Reopen();
    EXPECT_EQ(store_->GetString("binary"), withNul);
    EXPECT_TRUE(store_->HasKey("empty"));
    // The default "x" shows that a stored empty string is not taken for a missing entry.
    EXPECT_EQ(store_->GetString("empty", "x"), "");
    EXPECT_EQ(store_->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store_->GetInt("max"), std::numeric_limits<int>::max());
    // Compared exactly, without a tolerance, since the float must survive the round trip
    // unchanged.
    EXPECT_EQ(store_->GetFloat("tenth"), 0.1f);
}

// Keys as the game uses them: Japanese names, Base64 of ciphered names, and text that would
// break a store that pasted keys into SQL.
TEST_F(PrefStoreTest, KeysAreArbitraryUtf8AndKeptApart) {
    // Includes near twins that differ only in letter case or in one trailing "=", the empty key,
    // and keys with quotes and SQL text.
    const std::vector<std::string> keys = {
        "キャラ名", "初回起動", "クッキー", "Hint3_0", "q+/Zx9w=", "q+/Zx9w==", "Q+/ZX9W=", "",
        "it's", "\"; DROP TABLE prefs; --", "键 with spaces", "🌠",
    };
    // Each value carries its key's index, so merged keys show up: if case were ignored, "q+/Zx9w="
    // at index 4 would read "value 6".
    for (size_t i = 0; i < keys.size(); ++i) store_->SetString(keys[i], "value " + std::to_string(i));
    Reopen();
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store_->GetString(keys[i]), "value " + std::to_string(i)) << "key \"" << keys[i] << "\"";
    }
    // Beginnings of stored keys, which must not match the longer keys.
    EXPECT_FALSE(store_->HasKey("キャラ"));
    EXPECT_FALSE(store_->HasKey("q+/Zx9w"));
}

TEST_F(PrefStoreTest, DeleteKeyRemovesOnlyThatKey) {
    store_->SetString("ClearStage1", "Clear");
    store_->SetString("ClearStage2", "Clear");
    store_->DeleteKey("ClearStage1");
    // Deleting an absent key must be harmless.
    store_->DeleteKey("never written");
    EXPECT_FALSE(store_->HasKey("ClearStage1"));
    EXPECT_TRUE(store_->HasKey("ClearStage2"));
    Reopen();
    EXPECT_FALSE(store_->HasKey("ClearStage1"));
    EXPECT_EQ(store_->GetString("ClearStage2"), "Clear");
}

TEST_F(PrefStoreTest, DeleteAllEmptiesTheStoreAndItStaysUsable) {
    store_->SetString("キャラ名", "ほし");
    store_->SetInt("Point", 30);
    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("キャラ名"));
    EXPECT_FALSE(store_->HasKey("Point"));
    // Writes after the wipe and before the reopen, so the file must show both that the old entries
    // are gone and that the new one was kept.
    store_->SetInt("Point", 5);
    Reopen();
    EXPECT_FALSE(store_->HasKey("キャラ名"));
    EXPECT_EQ(store_->GetInt("Point"), 5);
}

TEST_F(PrefStoreTest, WritesReachTheFileWithoutSaveOrClose) {
    store_->SetString("初回起動", "起動");
    // A second connection sees the write while the first is still open and never saved.
    auto other = PrefStore::Open(File());
    EXPECT_EQ(other->GetString("初回起動"), "起動");
}

TEST_F(PrefStoreTest, DefaultIsTheInstalledStore) {
    // Taken before the move, because store_ no longer owns the store afterwards.
    PrefStore* installed = store_.get();
    PrefStore::SetDefault(std::move(store_));
    EXPECT_EQ(&PrefStore::Default(), installed);
    PrefStore::Default().SetInt("Init_Point", 1);
    EXPECT_EQ(installed->GetInt("Init_Point"), 1);
    // Clears the default so that it does not stay tied to a store in this test's temporary folder.
    PrefStore::SetDefault(nullptr);
}

TEST(PrefStoreOpenTest, CreatesAMissingStoreAndItsFolder) {
    test::TestContent dir;
    // Neither parent folder exists yet, so Open has to create both levels.
    std::filesystem::path file = dir.Dir() / "nested/deeper/prefs.sqlite";
    auto store = PrefStore::Open(file);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(store->File(), file);
}

TEST(PrefStoreOpenTest, UnopenablePathThrowsNamingTheFile) {
    test::TestContent dir;
    // A folder takes the place of the store file, so the path exists but cannot be opened as a
    // database.
    std::filesystem::path folder = dir.Dir() / "prefs.sqlite";
    std::filesystem::create_directories(folder);
    try {
        PrefStore::Open(folder);
        FAIL() << "opening a folder as the store should throw";
    } catch (const PrefStoreError& e) {
        EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
    }
    // A folder is not a corrupt file: it must be left where it is.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace hoshi::platform
