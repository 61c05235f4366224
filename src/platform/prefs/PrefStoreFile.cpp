#include "platform/prefs/PrefStoreFile.h"

#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

namespace hoshi::platform {
namespace {

// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// How long opening waits for another connection (a second process on the same file) to
// finish; once open, the store never waits (PrefStore keeps a blocked write and retries it).
constexpr int kBusyTimeoutMs = 5000;

std::string FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path().string() : std::filesystem::current_path().string();
}

bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view what, sqlite3* db) {
    std::string message = "preference store " + file.string() + " (data folder " + FolderOf(file) + "): " + std::string(what);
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

// Whether `file` holds no database yet (missing, or 0 bytes).
bool IsNewFile(const std::filesystem::path& file) {
    std::error_code error;
    return !std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) == 0;
}

// Checks the file and readies it for use. Returns "" when it is sound, else what is wrong.
// `fresh`: the file holds nothing yet. Making it (the WAL switch, which rewrites the header
// through a rollback journal, and the table) then waits for no disk flush: those are seven
// flushes, up to tens of milliseconds, for a store that holds nothing to lose. A killed process
// cannot lose what the system has been handed, and a file cut short by a power cut fails the
// integrity check on the next start and is replaced by a fresh one, as this one was.
std::string Ready(sqlite3* db, const std::filesystem::path& file, bool fresh) {
    std::string corruption;
    if (fresh) Query(db, file, "PRAGMA synchronous = OFF", corruption);
    // integrity_check answers one row "ok", or one row per problem found; Query keeps the last.
    std::string verdict = Query(db, file, "PRAGMA integrity_check", corruption);
    if (!corruption.empty()) return corruption;
    if (verdict != "ok") return verdict;

    // WAL: a commit is one record appended to the log, and a half-written log tail left by a
    // killed process is ignored on the next open.
    std::string mode = Query(db, file, "PRAGMA journal_mode = WAL", corruption);
    if (corruption.empty() && mode != "wal") {
        Debug::LogWarning("Preference store " + file.string() + ": the file system refused WAL mode (" +
                          mode + "); using the rollback journal, which is durable too");
    }
    // synchronous=NORMAL: a commit is in the log file, in the system's cache, when the write
    // returns, so a killed process loses nothing; the log is synced at each checkpoint, not at
    // each key. Only a power cut or a system crash can cost the last writes before the next
    // checkpoint, and even then the file stays sound.
    // A store made by another program, or an old layout: its "prefs" table must be ours, and a
    // database holding only tables of its own is not a preference store at all.
    if (corruption.empty()) {
        const std::string columns = Query(db, file,
                                          "SELECT group_concat(name, ',') FROM "
                                          "(SELECT name FROM pragma_table_info('prefs') ORDER BY cid)",
                                          corruption);
        const std::string others = Query(db, file,
                                         "SELECT group_concat(name, ', ') FROM sqlite_schema "
                                         "WHERE type = 'table' AND name <> 'prefs'",
                                         corruption);
        if (corruption.empty() && !columns.empty() && columns != "key,value")
            return "its prefs table has the columns " + columns + ", not key,value";
        if (corruption.empty() && columns.empty() && !others.empty())
            return "it holds other tables (" + others + ") and no prefs table";
    }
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
    if (corruption.empty()) Query(db, file, "PRAGMA synchronous = NORMAL", corruption);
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

std::filesystem::path PrefStoreFile::LastGoodName(const std::filesystem::path& file) {
    return WithSuffix(file, ".last-good");
}

namespace {

// Whether `copy` is a sound store of ours.
bool IsSound(const std::filesystem::path& copy) {
    sqlite3* db = nullptr;
    bool sound = false;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        try {
            std::string corruption;
            sound = Query(db, copy, "PRAGMA integrity_check", corruption) == "ok" && corruption.empty() &&
                    Query(db, copy, "SELECT group_concat(name, ',') FROM "
                                    "(SELECT name FROM pragma_table_info('prefs') ORDER BY cid)",
                          corruption) == "key,value";
        } catch (const PrefStoreError&) {
            return false;  // Fail closed the connection
        }
    }
    sqlite3_close_v2(db);
    return sound;
}

// Puts the last good copy in the store's place; false when there is none fit to use.
bool RestoreLastGood(const std::filesystem::path& file) {
    const std::filesystem::path copy = PrefStoreFile::LastGoodName(file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(copy, error) || !IsSound(copy)) return false;
    const std::filesystem::path incoming = WithSuffix(file, ".restoring");
    std::filesystem::copy_file(copy, incoming, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(incoming, file, error);
    return !error;
}

// Copies the sound store to its last good copy: into a new file first, then renamed over the
// old copy, so a crash in between leaves the previous copy whole.
// An empty store needs no copy (restoring one would give what a fresh store gives): an older
// copy is removed instead, so a store emptied on purpose is never brought back.
void SaveLastGood(sqlite3* db, const std::filesystem::path& file) {
    const std::filesystem::path copy = PrefStoreFile::LastGoodName(file);
    const std::filesystem::path incoming = WithSuffix(copy, ".new");
    std::error_code error;
    std::string corruption;
    if (Query(db, file, "SELECT count(*) FROM prefs", corruption) == "0" && corruption.empty()) {
        std::filesystem::remove(copy, error);
        return;
    }
    std::filesystem::remove(incoming, error);
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, incoming.c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    if (rc == SQLITE_DONE) std::filesystem::rename(incoming, copy, error);
    if (rc != SQLITE_DONE || error) {
        Debug::LogWarning("Preference store " + file.string() + ": cannot keep a last good copy at " + copy.string() +
                          ": " + (error ? error.message() : std::string(sqlite3_errmsg(db))));
        std::filesystem::remove(incoming, error);
    }
}

}  // namespace

sqlite3* PrefStoreFile::Open(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) Fail(file, "cannot create its folder: " + error.message(), nullptr);
    if (access(FolderOf(file).c_str(), W_OK | X_OK) != 0)
        Fail(file, std::string("the data folder cannot be written (") + std::strerror(errno) +
                       "); give another with --data-dir or make it writable",
             nullptr);

    // A file of 0 bytes (a copy cut short, a full disk) holds nothing SQLite could check.
    if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0 && !error) {
        if (RestoreLastGood(file)) {
            Debug::LogError("Preference store " + file.string() + " was empty (0 bytes); restored the last good copy " +
                            LastGoodName(file).string());
        } else {
            Debug::LogWarning("Preference store " + file.string() + " is empty (0 bytes); it is read as a new store");
        }
    }

    bool fresh = IsNewFile(file);
    sqlite3* db = Connect(file);
    std::string corruption = Ready(db, file, fresh);
    if (corruption.empty()) {
        SaveLastGood(db, file);
        return db;
    }
    sqlite3_close_v2(db);

    std::filesystem::path aside = AsideName(file);
    MoveAside(file, aside);
    if (RestoreLastGood(file)) {
        Debug::LogError("Preference store " + file.string() + " is corrupt (" + corruption + "); moved it aside to " +
                        aside.string() + " and restored the last good copy " + LastGoodName(file).string() +
                        " (the progress of the last clean start)");
    } else {
        Debug::LogError("Preference store " + file.string() + " is corrupt (" + corruption +
                        "); moved it aside to " + aside.string() + " and started a fresh one (no last good copy)");
    }

    fresh = IsNewFile(file);
    db = Connect(file);
    corruption = Ready(db, file, fresh);
    if (!corruption.empty()) Fail(file, "a freshly created store is unusable (" + corruption + ")", db);
    return db;
}

}  // namespace hoshi::platform
