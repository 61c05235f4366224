/*
 * Points the default preference store at a file in a temporary folder and drops the MyPrefs cache
 * whenever the store changes.
 */
#include "support/ScopedPrefs.h"

#include "core/MyPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/settings/Settings.h"

namespace hoshi::test {

ScopedPrefs::ScopedPrefs() {
    platform::Settings::Set("crypt.key", kKey);
    platform::Settings::Set("crypt.iv", kIv);
    MyPrefs::Unload();
    platform::PrefStore::SetDefault(platform::PrefStore::Open(File()));
}

ScopedPrefs::~ScopedPrefs() {
    MyPrefs::Unload();
    platform::PrefStore::SetDefault(nullptr);
}

void ScopedPrefs::Reopen() {
    MyPrefs::Unload();
    // The old store is let go before Open() runs, so the file is not opened twice at once.
    platform::PrefStore::SetDefault(nullptr);
    platform::PrefStore::SetDefault(platform::PrefStore::Open(File()));
}

}  // namespace hoshi::test
