/*
 * Forwards cues and music to the current audio object, and stays silent when there is none.
 */
#include "stages/StageCue.h"

#include "platform/audio/Audio.h"

namespace hoshi {

void PlayStageCue(std::string_view cue) {
    if (auto* audio = platform::Audio::Current()) audio->PlayCue(cue);
}

void StartStageMusic(std::string_view music) {
    if (auto* audio = platform::Audio::Current()) audio->PlayMusic(music, 0);
}

}  // namespace hoshi
