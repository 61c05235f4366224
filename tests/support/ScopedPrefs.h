#pragma once
#include <filesystem>

#include "support/TestContent.h"

namespace hoshi::test {

// A preference store of its own in a temporary folder, installed as the default for one
// test, with the cipher settings of the known-answer vector. MyPrefs' cache is dropped on
// both ends so that no test sees another's entries.
class ScopedPrefs {
public:
    static constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kIv = "fedcba9876543210fedcba9876543210";

    ScopedPrefs();
    ~ScopedPrefs();
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;

    std::filesystem::path File() const { return folder_.Dir() / "prefs.sqlite"; }
    // Closes and opens the store again, as a new run would.
    void Reopen();

private:
    TestContent folder_;
};

}  // namespace hoshi::test
