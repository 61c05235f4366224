/*
 * Plays "wave" when the title starts, unless stage 8 is saved as cleared.
 */
#include "scenes/TitleAmbience.h"

#include "scenes/TitleManager.h"
#include "sound/SoundManager.h"

namespace hoshi {

void TitleAmbience::Start() {
    if (!TitleManager::GameCleared()) SoundManager::Instance().playSE("wave");
}

}  // namespace hoshi
