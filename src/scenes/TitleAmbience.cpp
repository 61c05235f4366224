#include "scenes/TitleAmbience.h"

#include "engine/frame/Cue.h"
#include "scenes/TitleManager.h"

namespace hoshi {

void TitleAmbience::Start() {
    if (!TitleManager::GameCleared()) Cue::Play("wave");
}

}  // namespace hoshi
