#pragma once
#include <filesystem>

struct sqlite3;

namespace hoshi::platform {

// Opens the SQLite file behind PrefStore: checks it (integrity and tables), moves a corrupt
// one aside and puts the last good copy in its place, keeps a new last good copy after a
// clean open, and sets the journal up so that every committed write survives the process
// being killed.
class PrefStoreFile {
public:
    // Returns an open connection with the "prefs" table in place; the caller closes it.
    // Throws PrefStoreError when the file cannot be opened or created.
    static sqlite3* Open(const std::filesystem::path& file);

    // "<file>.corrupt-<UTC timestamp>", with a counter appended when that name is taken.
    static std::filesystem::path AsideName(const std::filesystem::path& file);
    // "<file>.last-good": a copy made at each clean open, restored when the file is corrupt
    // or empty.
    static std::filesystem::path LastGoodName(const std::filesystem::path& file);
};

}  // namespace hoshi::platform
