#include "platform/prefs/PrefStore.h"

#include "platform/log/Debug.h"
#include "platform/prefs/PrefStoreFile.h"

#include <sqlite3.h>

#include <cstdlib>
#include <limits>

namespace hoshi::platform {
namespace {

// SQLite reads a null pointer as SQL NULL; an empty key or value must stay an empty text.
const char* TextData(std::string_view text) { return text.data() ? text.data() : ""; }

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, TextData(text), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Leaves a cached statement ready for its next use and releases the bound texts, which
// point into the caller's memory.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

std::unique_ptr<PrefStore>& DefaultSlot() {
    static std::unique_ptr<PrefStore> store;
    return store;
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& file) {
    sqlite3* db = PrefStoreFile::Open(file);
    return std::unique_ptr<PrefStore>(new PrefStore(file, db));
}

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
}

PrefStore::~PrefStore() {
    upsert_.reset();
    select_.reset();
    delete_.reset();
    deleteAll_.reset();
    sqlite3_close_v2(db_);
}

void PrefStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefStore::Statement PrefStore::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        std::string message = "preference store " + file_.string() + ": cannot prepare \"" + sql +
                              "\": " + sqlite3_errmsg(db_);
        sqlite3_close_v2(db_);
        throw PrefStoreError(message);
    }
    return Statement(statement);
}

void PrefStore::RunWrite(sqlite3_stmt* statement, std::string_view what) {
    ResetOnExit reset{statement};
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Debug::LogError("Preference store " + file_.string() + ": cannot " + std::string(what) + ": " +
                        sqlite3_errmsg(db_));
    }
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    BindText(upsert_.get(), 1, key);
    BindText(upsert_.get(), 2, value);
    RunWrite(upsert_.get(), "write key \"" + std::string(key) + "\"");
}

void PrefStore::SetInt(std::string_view key, int value) {
    BindText(upsert_.get(), 1, key);
    sqlite3_bind_int(upsert_.get(), 2, value);
    RunWrite(upsert_.get(), "write key \"" + std::string(key) + "\"");
}

void PrefStore::SetFloat(std::string_view key, float value) {
    BindText(upsert_.get(), 1, key);
    sqlite3_bind_double(upsert_.get(), 2, value);
    RunWrite(upsert_.get(), "write key \"" + std::string(key) + "\"");
}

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
    ResetOnExit reset{select_.get()};
    if (!FindRow(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_TEXT) return std::string(fallback);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_.get(), 0));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(select_.get(), 0)));
}

int PrefStore::GetInt(std::string_view key, int fallback) const {
    ResetOnExit reset{select_.get()};
    if (!FindRow(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_INTEGER) return fallback;
    sqlite3_int64 value = sqlite3_column_int64(select_.get(), 0);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(value);
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    ResetOnExit reset{select_.get()};
    if (!FindRow(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_FLOAT) return fallback;
    return static_cast<float>(sqlite3_column_double(select_.get(), 0));
}

bool PrefStore::HasKey(std::string_view key) const {
    ResetOnExit reset{select_.get()};
    return FindRow(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    BindText(delete_.get(), 1, key);
    RunWrite(delete_.get(), "delete key \"" + std::string(key) + "\"");
}

void PrefStore::DeleteAll() { RunWrite(deleteAll_.get(), "delete every key"); }

void PrefStore::Save() {}

}  // namespace hoshi::platform
