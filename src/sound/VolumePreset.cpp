/*
 * Calls Instance only for its side effect and drops the reference.
 */
#include "sound/VolumePreset.h"

#include "sound/SoundManager.h"

namespace hoshi {

void VolumePreset::init() { SoundManager::Instance(); }

}  // namespace hoshi
