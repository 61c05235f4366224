#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/frame/FrameSystem.h"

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
// - Every write is committed when the call returns: a process killed at any moment loses
//   nothing written before and never leaves a corrupt file. Save() has nothing left to do.
// - No call waits for another process. While one holds the write lock, a write is kept in
//   memory (reads see it at once) and committed, in order, at the next write or frame that
//   finds the lock free; the engine retries once a frame (the store is a FrameSystem).
// - A failed write (disk full) is logged with the file and key; the call does not throw.
// - A second store on the same file (another game process on the same data folder) is told
//   so with a warning when it opens.
// - Used from the frame thread only.
class PrefStore : public FrameSystem {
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

    ~PrefStore() override;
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
    // Commits the writes a lock held back; the engine calls it once a frame.
    void AdvanceLate(float) override { RetryPending(); }
    bool RetryPending();
    std::size_t PendingCount() const { return pending_.size(); }

    const std::filesystem::path& File() const { return file_; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    using Value = std::variant<int, double, std::string>;
    // A write not yet committed. No key: every key is deleted; no value: the key is deleted.
    struct Pending {
        std::optional<std::string> key;
        std::optional<Value> value;
    };

    PrefStore(std::filesystem::path file, sqlite3* db);
    Statement Prepare(const char* sql) const;
    // Commits `write` now, or keeps it for later when another process holds the lock (or
    // earlier writes wait already, so the order stays).
    void Write(Pending write);
    // Runs one write; the SQLite result code.
    int Run(const Pending& write);
    // The latest kept write that decides `key`; null when SQLite has the answer.
    const Pending* PendingFor(std::string_view key) const;
    // Steps the read statement for `key`; true when a row with that key exists.
    bool FindRow(std::string_view key) const;
    void TakeLock();

    std::filesystem::path file_;
    sqlite3* db_;
    Statement upsert_;
    Statement select_;
    Statement delete_;
    Statement deleteAll_;
    std::vector<Pending> pending_;
    int lock_fd_ = -1;
};

}  // namespace hoshi::platform
