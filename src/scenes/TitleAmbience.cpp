#include "scenes/TitleAmbience.h"

#include "engine/frame/Cue.h"
#include "scenes/SceneTarget.h"

namespace hoshi {

void TitleAmbience::Start() {
    if (!GameCleared()) Cue::Play("wave");
}

}  // namespace hoshi
