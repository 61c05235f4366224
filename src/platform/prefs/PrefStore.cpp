/*
 * Sends every change through Write as a Pending record, which Run turns into one prepared
 * statement. When another process holds the lock the record joins pending_, and RetryPending later
 * replays the whole queue in one transaction. Getters ask PendingFor first and SQLite second, so
 * they see queued changes. The prepared statements are shared by all calls, so each use must end
 * in ResetOnExit before the next begins.
 */
#include "platform/prefs/PrefStore.h"

#include "platform/log/Debug.h"
#include "platform/prefs/PrefStoreFile.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>

namespace hoshi::platform {
namespace {

// SQLite reads a null pointer as SQL NULL; an empty key or value must stay an empty text.
const char* TextData(std::string_view text) { return text.data() ? text.data() : ""; }

// SQLITE_STATIC makes SQLite keep the pointer without a copy, so the text must stay alive until
// the bindings are cleared. The explicit size is needed because a string_view need not end in a
// zero byte.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, TextData(text), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Leaves a cached statement ready for its next use and releases the bound texts, which
// point into the caller's memory.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        // Reset comes first: SQLite refuses new bindings on a statement that is still stepping,
        // and a SELECT left on its row would keep its read lock.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// Extended result codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff gives 5, SQLITE_BUSY.
bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

std::unique_ptr<PrefStore>& DefaultSlot() {
    static std::unique_ptr<PrefStore> store;
    return store;
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& file) {
    sqlite3* db = PrefStoreFile::Open(file);
    return std::unique_ptr<PrefStore>(new PrefStore(file, db));
}

// Replacing a store destroys the old one, which makes its last attempt at queued writes.
void PrefStore::SetDefault(std::unique_ptr<PrefStore> store) { DefaultSlot() = std::move(store); }

PrefStore& PrefStore::Default() {
    if (!DefaultSlot()) {
        Debug::LogError("PrefStore::Default() was used before a store was installed with "
                        "PrefStore::SetDefault (the runner does this at start-up)");
        std::abort();
    }
    return *DefaultSlot();
}

PrefStore::PrefStore(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {
    upsert_ = Prepare(
        "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    select_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM prefs");
    // A zero timeout makes a locked database answer SQLITE_BUSY at once, which Write takes as the
    // sign to queue.
    sqlite3_busy_timeout(db_, 0);
    TakeLock();
}

// A lock beside the store, held while it is open: a second game process on the same data
// folder finds it taken and is told so. Both still work; each commits whole writes.
void PrefStore::TakeLock() {
    std::filesystem::path lock = file_;
    lock += ".lock";
    lock_fd_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_fd_ >= 0 && flock(lock_fd_, LOCK_EX | LOCK_NB) == 0) return;
    Debug::LogWarning("Preference store " + file_.string() + ": another game process is using the data folder " +
                      file_.parent_path().string() +
                      "; both keep their progress in it, and whichever writes a key last wins");
}

PrefStore::~PrefStore() {
    // A write still held back gets one last chance, with a short wait for the lock.
    if (!pending_.empty()) {
        sqlite3_busy_timeout(db_, 2000);
        if (!RetryPending()) {
            std::string keys;
            for (const Pending& p : pending_) keys += (keys.empty() ? "" : ", ") + (p.key ? "\"" + *p.key + "\"" : "(every key)");
            Debug::LogError("Preference store " + file_.string() + ": still locked by another process; not written: " + keys);
        }
    }
    // Members are destroyed only after this body, so the statements are finalised by hand before
    // the connection closes.
    upsert_.reset();
    select_.reset();
    delete_.reset();
    deleteAll_.reset();
    sqlite3_close_v2(db_);
    if (lock_fd_ >= 0) close(lock_fd_);
}

void PrefStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefStore::Statement PrefStore::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        // The message is copied out first, since sqlite3_errmsg points into the connection. A
        // throwing constructor runs no destructor, so the connection is closed here; close_v2
        // allows for statements prepared earlier, which are finalised as the members unwind.
        std::string message = "preference store " + file_.string() + ": cannot prepare \"" + sql +
                              "\": " + sqlite3_errmsg(db_);
        sqlite3_close_v2(db_);
        throw PrefStoreError(message);
    }
    return Statement(statement);
}

int PrefStore::Run(const Pending& write) {
    // No key picks delete-all, a key with a value the upsert, a key alone the delete: {"hp", 3} is
    // stored, {"hp", none} removes the row.
    sqlite3_stmt* statement = !write.key ? deleteAll_.get() : write.value ? upsert_.get() : delete_.get();
    ResetOnExit reset{statement};
    if (write.key) BindText(statement, 1, *write.key);
    if (write.value) {
        if (const int* i = std::get_if<int>(&*write.value))
            sqlite3_bind_int(statement, 2, *i);
        else if (const double* d = std::get_if<double>(&*write.value))
            sqlite3_bind_double(statement, 2, *d);
        else
            BindText(statement, 2, std::get<std::string>(*write.value));
    }
    return sqlite3_step(statement);
}

void PrefStore::Write(Pending write) {
    // With anything queued, a new write must go behind it, or an older value would overwrite it
    // later.
    if (pending_.empty()) {
        const int rc = Run(write);
        if (rc == SQLITE_DONE) return;
        // Only a lock is worth waiting for; after any other error the write is logged and dropped.
        if (!IsBusy(rc)) {
            Debug::LogError("Preference store " + file_.string() + ": cannot " +
                            (write.key ? (write.value ? "write" : "delete") + std::string(" key \"") + *write.key + "\""
                                       : std::string("delete every key")) +
                            ": " + sqlite3_errmsg(db_));
            return;
        }
        Debug::LogWarning("Preference store " + file_.string() +
                          " is locked by another process; writes are kept and committed once it is free");
    }
    pending_.push_back(std::move(write));
    RetryPending();
}

bool PrefStore::RetryPending() {
    if (pending_.empty()) return true;
    // IMMEDIATE takes the write lock up front, so a held lock normally shows here, before any
    // write has run.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    for (const Pending& write : pending_) {
        const int rc = Run(write);
        if (rc == SQLITE_DONE) continue;
        if (IsBusy(rc)) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        Debug::LogError("Preference store " + file_.string() + ": cannot write key \"" + write.key.value_or("") +
                        "\": " + sqlite3_errmsg(db_));
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Ends the transaction a failed COMMIT may leave open; the next BEGIN would be refused
        // inside it.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    Debug::Log("Preference store " + file_.string() + ": committed " + std::to_string(pending_.size()) +
               " write(s) held back by the lock");
    pending_.clear();
    return true;
}

// Searches from the newest write back. With a = 1, delete-all, b = 2 queued, b finds its value
// while a stops at the delete-all and counts as missing. The pointer is valid until pending_
// changes.
const PrefStore::Pending* PrefStore::PendingFor(std::string_view key) const {
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        if (!it->key || *it->key == key) return &*it;
    return nullptr;
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    // Key and value are copied because the record may outlive the call.
    Write({std::string(key), Value(std::string(value))});
}

void PrefStore::SetInt(std::string_view key, int value) { Write({std::string(key), Value(value)}); }

void PrefStore::SetFloat(std::string_view key, float value) {
    Write({std::string(key), Value(static_cast<double>(value))});
}

// On true the statement still stands on the row, for the caller to read column 0; the caller must
// already hold a ResetOnExit for it.
bool PrefStore::FindRow(std::string_view key) const {
    BindText(select_.get(), 1, key);
    int rc = sqlite3_step(select_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        Debug::LogError("Preference store " + file_.string() + ": cannot read key \"" +
                        std::string(key) + "\": " + sqlite3_errmsg(db_));
    }
    return false;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    if (const Pending* p = PendingFor(key)) {
        const std::string* s = p->value ? std::get_if<std::string>(&*p->value) : nullptr;
        return s ? *s : std::string(fallback);
    }
    ResetOnExit reset{select_.get()};
    if (!FindRow(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_TEXT) return std::string(fallback);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_.get(), 0));
    // The copy is made before the reset frees the text; using the byte count keeps embedded zero
    // bytes.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(select_.get(), 0)));
}

int PrefStore::GetInt(std::string_view key, int fallback) const {
    if (const Pending* p = PendingFor(key)) {
        const int* i = p->value ? std::get_if<int>(&*p->value) : nullptr;
        return i ? *i : fallback;
    }
    ResetOnExit reset{select_.get()};
    if (!FindRow(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_INTEGER) return fallback;
    sqlite3_int64 value = sqlite3_column_int64(select_.get(), 0);
    // SQLite integers have 64 bits: 2147483648 gives the fallback rather than a wrapped value.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(value);
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    if (const Pending* p = PendingFor(key)) {
        const double* d = p->value ? std::get_if<double>(&*p->value) : nullptr;
        return d ? static_cast<float>(*d) : fallback;
    }
    ResetOnExit reset{select_.get()};
    if (!FindRow(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_FLOAT) return fallback;
    return static_cast<float>(sqlite3_column_double(select_.get(), 0));
}

bool PrefStore::HasKey(std::string_view key) const {
    // Any type counts as present; a queued delete answers no.
    if (const Pending* p = PendingFor(key)) return p->value.has_value();
    ResetOnExit reset{select_.get()};
    return FindRow(key);
}

void PrefStore::DeleteKey(std::string_view key) { Write({std::string(key), std::nullopt}); }

void PrefStore::DeleteAll() { Write({std::nullopt, std::nullopt}); }

void PrefStore::Save() {}

}  // namespace hoshi::platform
