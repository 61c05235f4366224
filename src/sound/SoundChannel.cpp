/*
 * Keeps one channel's clip, level and pause state and passes changes on to the audio layer when
 * there is one. State is stored first, so a level set before a clip is held and used by the next
 * Play.
 */
#include "sound/SoundChannel.h"

#include <algorithm>
#include <utility>

#include "platform/audio/Audio.h"

namespace hoshi {

using platform::Audio;

SoundChannel::SoundChannel(int channel, std::string name, bool loop_always)
    : channel_(channel), name_(std::move(name)), loop_always_(loop_always) {}

void SoundChannel::SetClip(const std::string& clip) {
    Stop();
    clip_ = clip;
}

void SoundChannel::Play() {
    paused_ = false;
    Audio* audio = Audio::Current();
    if (!audio || clip_.empty()) return;
    const platform::Cue* cue = audio->Cues().Find(clip_);
    const bool loop = loop_always_ || (cue && cue->loop);
    // A muted clip still runs, at level 0, so unmuting brings it back in mid-play.
    audio->PlayClip(channel_, clip_, mute_ ? 0 : volume_, loop);
}

void SoundChannel::Stop() {
    paused_ = false;
    if (Audio* audio = Audio::Current()) audio->StopChannel(channel_);
}

void SoundChannel::Pause() {
    // Only a sounding channel can be paused; otherwise an idle one would count as Busy. IsPlaying
    // has also proved that Audio::Current() is not null.
    if (!IsPlaying()) return;
    paused_ = true;
    Audio::Current()->PauseChannel(channel_);
}

void SoundChannel::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (Audio* audio = Audio::Current()) audio->ResumeChannel(channel_);
}

bool SoundChannel::IsPlaying() const {
    const Audio* audio = Audio::Current();
    return !paused_ && audio && audio->IsChannelPlaying(channel_);
}

void SoundChannel::SetVolume(float volume) {
    volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN reads as silence too
    if (volume == volume_) return;
    volume_ = volume;
    SendLevel();
}

void SoundChannel::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    SendLevel();
}

void SoundChannel::SendLevel() {
    // With no clip nothing is sent; Play passes the stored level itself.
    if (Audio* audio = Audio::Current(); audio && !clip_.empty()) audio->SetChannelVolume(channel_, mute_ ? 0 : volume_);
}

}  // namespace hoshi
