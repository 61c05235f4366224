/*
 * Forwards the frame's sound calls to the current audio toolkit, fetched anew on each call, so a
 * run without one simply stays silent.
 */
#include "engine/frame/Cue.h"

#include "platform/audio/Audio.h"

namespace hoshi {

using platform::Audio;

float Cue::Play(std::string_view name) {
    Audio* audio = Audio::Current();
    return audio ? audio->PlayCue(name) : 0.0f;
}

void Cue::Stop(std::string_view name, float fade_seconds) {
    if (Audio* audio = Audio::Current()) audio->StopCue(name, fade_seconds);
}

void Cue::StopMusic(float fade_seconds) {
    if (Audio* audio = Audio::Current()) audio->StopMusic(fade_seconds);
}

}  // namespace hoshi
