#include "engine/frame/Cue.h"

#include "platform/audio/Audio.h"

namespace hoshi {

using platform::Audio;

void Cue::Play(std::string_view name) {
    if (Audio* audio = Audio::Current()) audio->PlayCue(name);
}

void Cue::Stop(std::string_view name, float fade_seconds) {
    if (Audio* audio = Audio::Current()) audio->StopCue(name, fade_seconds);
}

void Cue::StopMusic(float fade_seconds) {
    if (Audio* audio = Audio::Current()) audio->StopMusic(fade_seconds);
}

}  // namespace hoshi
