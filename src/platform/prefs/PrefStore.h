#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace hoshi::platform {

// The store could not be opened or created at all (unwritable folder, full disk).
class PrefStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's persistent key-value store: string, int and float values by key, in one SQLite
// file in the data folder.
//
// Contracts:
// - Keys are arbitrary UTF-8 (Japanese text, Base64 with "+", "/", "="), compared byte for byte.
// - A missing key, or an entry stored with another type, reads as the caller's default.
// - Every write is durable when the call returns: a process killed at any moment loses nothing
//   written before and never leaves a corrupt file. Save() therefore has nothing left to do.
// - A failed write (disk full) is logged with the file and key; the call does not throw.
// - Used from the frame thread only.
class PrefStore {
public:
    // The file name the runner uses inside the data folder.
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens the store at `file`, creating it if missing. A file that is not a SQLite database or
    // fails its integrity check is logged as an error and moved aside to
    // "<file>.corrupt-<UTC timestamp>" (with its journal files), then a fresh store is created.
    // Throws PrefStoreError when no usable store can be had.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file);

    // The process-wide store the game uses. The runner installs it at start-up; tests install
    // one in a temporary folder. Default() without one installed is a programmer error and aborts.
    static void SetDefault(std::unique_ptr<PrefStore> store);
    static PrefStore& Default();

    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Kept for the callers that ask for a save; every write is already on disk.
    void Save();

    const std::filesystem::path& File() const { return file_; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    PrefStore(std::filesystem::path file, sqlite3* db);
    Statement Prepare(const char* sql) const;
    // Steps a bound write and logs a failure as "cannot <what>".
    void RunWrite(sqlite3_stmt* statement, std::string_view what);
    // Steps the read statement for `key`; true when a row with that key exists.
    bool FindRow(std::string_view key) const;

    std::filesystem::path file_;
    sqlite3* db_;
    Statement upsert_;
    Statement select_;
    Statement delete_;
    Statement deleteAll_;
};

}  // namespace hoshi::platform
