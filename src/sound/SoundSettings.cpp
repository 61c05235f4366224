/*
 * Keeps each switch in two places: the preference store, which the getters read, and the sound
 * manager's mute flag, which is the inverse of the stored choice. A stored 1 gives mute false and
 * a stored 0 gives mute true.
 */
#include "sound/SoundSettings.h"

#include "platform/prefs/PrefStore.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::PrefStore;

bool SoundSettings::EffectsOn() { return PrefStore::Default().GetInt(kEffectsKey, 1) != 0; }
bool SoundSettings::MusicOn() { return PrefStore::Default().GetInt(kMusicKey, 1) != 0; }

void SoundSettings::SetEffectsOn(bool on) {
    PrefStore::Default().SetInt(kEffectsKey, on ? 1 : 0);
    SoundManager::Instance().volumeSE.mute = !on;
}

void SoundSettings::SetMusicOn(bool on) {
    PrefStore::Default().SetInt(kMusicKey, on ? 1 : 0);
    SoundManager::Instance().volumeBGM.mute = !on;
}

// Only the mute flags are written, so a master volume set elsewhere survives.
void SoundSettings::ApplyStored() {
    SoundManager& manager = SoundManager::Instance();
    manager.volumeSE.mute = !EffectsOn();
    manager.volumeBGM.mute = !MusicOn();
}

}  // namespace hoshi
