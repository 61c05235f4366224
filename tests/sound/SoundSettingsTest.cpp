/*
 * Checks that SoundSettings keeps the preference store and the manager's mute switches in step.
 * ApplyStored carries stored values to the manager, while the setters write the store and switch
 * the manager in one call. The default store is static, so the fixture opens one in the test's
 * folder and takes it away again afterwards.
 */
#include "sound/SoundSettings.h"

#include <gtest/gtest.h>

#include "platform/prefs/PrefStore.h"
#include "sound/SoundFixture.h"

namespace hoshi::test {
namespace {

using platform::PrefStore;

class SoundSettingsTest : public SoundFixture {
protected:
    SoundSettingsTest() { PrefStore::SetDefault(PrefStore::Open(content.Dir() / "prefs.sqlite")); }
    ~SoundSettingsTest() override { PrefStore::SetDefault(nullptr); }
};

TEST_F(SoundSettingsTest, StoredChoicesAreAppliedAtStartAndAChangeIsStoredAndAppliedAtOnce) {
    SoundSettings::ApplyStored();
    SoundManager& sound = SoundManager::Instance();
    EXPECT_FALSE(sound.volumeSE.mute) << "sound is on until the player turns it off";
    EXPECT_FALSE(sound.volumeBGM.mute);

    // Written straight to the store, so the manager learns of it only through the next
    // ApplyStored.
    PrefStore::Default().SetInt(SoundSettings::kEffectsKey, 0);
    SoundSettings::ApplyStored();
    EXPECT_TRUE(sound.volumeSE.mute);
    EXPECT_FALSE(sound.volumeBGM.mute);

    SoundSettings::SetMusicOn(false);
    // The fallback of 1 is the opposite of the expected value, so a key that was never written
    // fails the check. The effects key below uses 0 for the same reason.
    EXPECT_EQ(PrefStore::Default().GetInt(SoundSettings::kMusicKey, 1), 0);
    EXPECT_TRUE(sound.volumeBGM.mute);
    SoundSettings::SetEffectsOn(true);
    EXPECT_EQ(PrefStore::Default().GetInt(SoundSettings::kEffectsKey, 0), 1);
    EXPECT_FALSE(sound.volumeSE.mute);
}

}  // namespace
}  // namespace hoshi::test
