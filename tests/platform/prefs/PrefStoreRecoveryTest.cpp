// How the store meets a damaged, foreign, empty or busy file: progress comes back from the
// last good copy where it can, and no write waits for another process.
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/PrefStoreFile.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

namespace hoshi::platform {
namespace {

namespace fs = std::filesystem;

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

// A raw connection of its own, as another process would have.
struct Other {
    sqlite3* db = nullptr;
    explicit Other(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
    ~Other() { sqlite3_close_v2(db); }
    // The value column of `key`, or "" when there is none.
    std::string Value(const char* key) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
        std::string out;
        if (sqlite3_step(s) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return out;
    }
};

class PrefStoreRecoveryTest : public ::testing::Test {
protected:
    test::TestContent dir;
    fs::path file = dir.Dir() / PrefStore::kFileName;
    CaptureSink log;

    bool Logged(const std::string& text) const { return log.Contains(text); }
    std::string Lines() const { return ::testing::PrintToString(log.Lines()); }

    // Two clean starts: the second keeps a last good copy holding "progress" = 3. "later"
    // is written after that copy was made.
    void PlayTwoSessions() {
        PrefStore::Open(file)->SetInt("progress", 3);
        PrefStore::Open(file)->SetInt("later", 1);
        ASSERT_TRUE(fs::exists(PrefStoreFile::LastGoodName(file)));
    }
};

struct Spoil {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    const char* reason;  // in the log line
};

class PrefStoreSpoiledTest : public PrefStoreRecoveryTest, public ::testing::WithParamInterface<Spoil> {};

// Whatever spoiled the file, the progress of the last clean start comes back, and the log
// says what was wrong and where the spoiled file went.
TEST_P(PrefStoreSpoiledTest, RestoresTheLastGoodCopyAndSaysSo) {
    PlayTwoSessions();
    GetParam().spoil(file);
    auto store = PrefStore::Open(file);
    EXPECT_EQ(store->GetInt("progress"), 3) << Lines();
    EXPECT_TRUE(Logged("restored the last good copy " + PrefStoreFile::LastGoodName(file).string())) << Lines();
    EXPECT_TRUE(Logged(GetParam().reason)) << Lines();
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefStoreSpoiledTest,
    ::testing::Values(
        Spoil{"NotADatabase", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "not a database"; },
              "is corrupt"},
        Spoil{"Empty", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }, "was empty (0 bytes)"},
        Spoil{"WrongColumns",
              [](const fs::path& f) {
                  fs::remove(f);
                  sqlite3* db = nullptr;
                  sqlite3_open(f.c_str(), &db);
                  Exec(db, "CREATE TABLE prefs (name TEXT, data BLOB)");
                  sqlite3_close(db);
              },
              "its prefs table has the columns name,data, not key,value"},
        Spoil{"OtherTables",
              [](const fs::path& f) {
                  fs::remove(f);
                  sqlite3* db = nullptr;
                  sqlite3_open(f.c_str(), &db);
                  Exec(db, "CREATE TABLE photos (id INTEGER)");
                  sqlite3_close(db);
              },
              "it holds other tables (photos) and no prefs table"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefStoreRecoveryTest, AnEmptyFileWithoutACopyIsReadAsNewAndSaysSo) {
    std::ofstream(file) << "";
    auto store = PrefStore::Open(file);
    EXPECT_TRUE(Logged("is empty (0 bytes); it is read as a new store")) << Lines();
    store->SetInt("a", 1);
    EXPECT_EQ(store->GetInt("a"), 1);
}

TEST_F(PrefStoreRecoveryTest, ACorruptStoreWithoutACopyStartsFreshAndSaysSo) {
    std::ofstream(file) << "garbage that is no database at all";
    auto store = PrefStore::Open(file);
    EXPECT_TRUE(Logged("started a fresh one (no last good copy)")) << Lines();
}

// An empty store keeps no copy of itself (a fresh store is made without waiting for the
// disk, and restoring an empty copy would give what a fresh store gives), and a store emptied
// on purpose drops the older copy, so a corrupt file later can never bring the old progress back.
TEST_F(PrefStoreRecoveryTest, AnEmptyStoreKeepsNoCopyAndDropsAnOlderOne) {
    PrefStore::Open(file);
    EXPECT_FALSE(fs::exists(PrefStoreFile::LastGoodName(file)));
    PlayTwoSessions();
    PrefStore::Open(file)->DeleteAll();
    PrefStore::Open(file);
    EXPECT_FALSE(fs::exists(PrefStoreFile::LastGoodName(file)));
    std::ofstream(file, std::ios::trunc) << "garbage that is no database at all";
    auto store = PrefStore::Open(file);
    EXPECT_TRUE(Logged("started a fresh one (no last good copy)")) << Lines();
    EXPECT_FALSE(store->HasKey("progress"));
}

// Another process holds the write lock: the write returns at once, reads see it, and it is
// committed by the first frame after the lock is free.
TEST_F(PrefStoreRecoveryTest, AWriteBlockedByAnotherProcessIsKeptAndRetried) {
    auto store = PrefStore::Open(file);
    store->SetInt("stage", 1);
    Other other(file);
    Exec(other.db, "BEGIN IMMEDIATE");

    store->SetInt("stage", 2);
    store->SetString("name", "葵");
    store->DeleteKey("gone");
    EXPECT_EQ(store->PendingCount(), 3u);
    EXPECT_EQ(store->GetInt("stage"), 2);
    EXPECT_EQ(store->GetString("name"), "葵");
    EXPECT_FALSE(store->HasKey("gone"));
    store->AdvanceLate(0);  // a frame while still locked: kept
    EXPECT_EQ(store->PendingCount(), 3u);
    EXPECT_TRUE(Logged("is locked by another process")) << Lines();

    Exec(other.db, "COMMIT");
    store->AdvanceLate(0);
    EXPECT_EQ(store->PendingCount(), 0u);
    EXPECT_EQ(other.Value("stage"), "2");
    EXPECT_EQ(other.Value("name"), "葵");
}

TEST_F(PrefStoreRecoveryTest, ASecondProcessOnTheSameDataFolderIsToldAtStart) {
    auto first = PrefStore::Open(file);
    EXPECT_FALSE(Logged("another game process"));
    auto second = PrefStore::Open(file);
    EXPECT_TRUE(Logged("another game process is using the data folder " + dir.Dir().string())) << Lines();
    second->SetInt("k", 1);
    EXPECT_EQ(first->GetInt("k"), 1);
}

TEST_F(PrefStoreRecoveryTest, AReadOnlyDataFolderIsNamed) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    const fs::path folder = dir.Dir() / "locked";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    try {
        PrefStore::Open(folder / PrefStore::kFileName);
        ADD_FAILURE() << "opened a store in a read-only folder";
    } catch (const PrefStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("data folder " + folder.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("cannot be written"), std::string::npos) << e.what();
    }
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
}  // namespace hoshi::platform
