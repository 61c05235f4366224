#include "platform/prefs/PrefStoreFile.h"

#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"

#include <sqlite3.h>

#include <ctime>
#include <string>
#include <system_error>

namespace hoshi::platform {
namespace {

// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// How long a connection waits for another one (a second process on the same file) to finish.
constexpr int kBusyTimeoutMs = 5000;

bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view what, sqlite3* db) {
    std::string message = "preference store " + file.string() + ": " + std::string(what);
    if (db) {
        message += ": ";
        message += sqlite3_errmsg(db);
        sqlite3_close_v2(db);
    }
    throw PrefStoreError(message);
}

sqlite3* Connect(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) Fail(file, "cannot open", db);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return db;
}

// Runs `sql` and returns the first column of its last row ("" when it has none). Sets
// `corruption` instead when SQLite finds the file damaged; throws on any other failure.
std::string Query(sqlite3* db, const std::filesystem::path& file, const char* sql,
                  std::string& corruption) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    std::string last;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            last = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(statement);
        if (rc == SQLITE_DONE) return last;
    }
    if (!IsCorruption(rc)) Fail(file, std::string("cannot run ") + sql, db);
    corruption = sqlite3_errmsg(db);
    return {};
}

// Checks the file and readies it for use. Returns "" when it is sound, else what is wrong.
std::string Ready(sqlite3* db, const std::filesystem::path& file) {
    std::string corruption;
    // integrity_check answers one row "ok", or one row per problem found; Query keeps the last.
    std::string verdict = Query(db, file, "PRAGMA integrity_check", corruption);
    if (!corruption.empty()) return corruption;
    if (verdict != "ok") return verdict;

    // WAL with synchronous=FULL: a write returns only once its commit record is synced to the
    // log, and a half-written log tail left by a killed process is ignored on the next open.
    std::string mode = Query(db, file, "PRAGMA journal_mode = WAL", corruption);
    if (corruption.empty() && mode != "wal") {
        Debug::LogWarning("Preference store " + file.string() + ": the file system refused WAL mode (" +
                          mode + "); using the rollback journal, which is durable too");
    }
    if (corruption.empty()) Query(db, file, "PRAGMA synchronous = FULL", corruption);
    // The value column has no declared type, so SQLite keeps each value's own storage class
    // (integer, real or text); that is how a typed read tells an entry of another type.
    if (corruption.empty()) {
        Query(db, file,
              "CREATE TABLE IF NOT EXISTS prefs ("
              " key TEXT PRIMARY KEY NOT NULL,"
              " value NOT NULL CHECK (typeof(value) IN ('integer', 'real', 'text'))"
              ") WITHOUT ROWID",
              corruption);
    }
    return corruption;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += std::string(suffix);
    return result;
}

void MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        throw PrefStoreError("preference store " + file.string() + " is corrupt and cannot be moved to " +
                             aside.string() + ": " + error.message());
    }
    for (const char* suffix : kCompanionSuffixes) {
        std::filesystem::path companion = WithSuffix(file, suffix);
        if (std::filesystem::exists(companion, error)) {
            std::filesystem::rename(companion, WithSuffix(aside, suffix), error);
        }
    }
}

}  // namespace

std::filesystem::path PrefStoreFile::AsideName(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::filesystem::path aside = WithSuffix(file, std::string(".corrupt-") + stamp);
    for (int n = 1; std::filesystem::exists(aside); ++n) {
        aside = WithSuffix(file, std::string(".corrupt-") + stamp + "-" + std::to_string(n));
    }
    return aside;
}

sqlite3* PrefStoreFile::Open(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) Fail(file, "cannot create its folder: " + error.message(), nullptr);

    sqlite3* db = Connect(file);
    std::string corruption = Ready(db, file);
    if (corruption.empty()) return db;
    sqlite3_close_v2(db);

    std::filesystem::path aside = AsideName(file);
    MoveAside(file, aside);
    Debug::LogError("Preference store " + file.string() + " is corrupt (" + corruption +
                    "); moved it aside to " + aside.string() + " and started a fresh one");

    db = Connect(file);
    corruption = Ready(db, file);
    if (!corruption.empty()) Fail(file, "a freshly created store is unusable (" + corruption + ")", db);
    return db;
}

}  // namespace hoshi::platform
