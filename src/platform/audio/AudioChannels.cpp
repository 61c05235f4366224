/*
 * Keeps the state of every channel and passes changes on to the backend, which is opened on first
 * use. A channel is in use exactly while its clip is set; Stop puts it back to the default state.
 * Pausing one channel (paused) and pausing all (held) are separate flags, and a clip moves on only
 * when neither is set. Advance drives positions, loops and fades, and ends clips that have run
 * out.
 */
#include "platform/audio/AudioChannels.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/audio/SilentAudioBackend.h"
#include "platform/log/Debug.h"

namespace hoshi::platform {

AudioChannels::AudioChannels(std::unique_ptr<AudioBackend> backend, int count)
    : backend_(std::move(backend)), channels_(static_cast<size_t>(count)) {}

AudioChannels::Channel& AudioChannels::At(int channel) {
    return const_cast<Channel&>(std::as_const(*this).At(channel));
}

const AudioChannels::Channel& AudioChannels::At(int channel) const {
    if (channel < 0 || channel >= Count())
        throw std::out_of_range("audio channel " + std::to_string(channel) + " is outside 0.." +
                                std::to_string(Count() - 1));
    return channels_[static_cast<size_t>(channel)];
}

AudioBackend& AudioChannels::Opened() {
    if (!opened_) {
        // Set before the attempt, so a failed device is not tried again; the silent backend takes
        // its place for good.
        opened_ = true;
        std::string error = backend_->Open(Count());
        if (!error.empty()) {
            Debug::LogWarning("Audio: no sound device (" + error + "); playing silently");
            backend_ = std::make_unique<SilentAudioBackend>();
            backend_->Open(Count());
        }
    }
    return *backend_;
}

// Needs a clip on the channel. The level is a product: clip volume 0.8, channel volume 0.5 and
// fade 0.5 give 0.2. An unchanged level is not sent again.
void AudioChannels::SendLevel(int index) {
    Channel& c = At(index);
    float level = c.clip->volume * c.volume * c.fade;
    if (level == c.level) return;
    c.level = level;
    Opened().SetVolume(index, level);
}

void AudioChannels::Play(int channel, const Cue& clip, float volume, bool loop, float fade) {
    Channel& c = At(channel);
    c = Channel{};
    c.clip = &clip;
    c.loop = loop;
    c.volume = std::clamp(volume, 0.0f, 1.0f);
    c.fade = std::clamp(fade, 0.0f, 1.0f);
    c.level = clip.volume * c.volume * c.fade;
    AudioBackend& backend = Opened();
    backend.Play(channel, clip, loop, c.level);
    // A clip started during PauseAll is loaded but held at its start, and ResumeAll sets it going.
    if (hold_) {
        c.held = true;
        backend.Pause(channel);
    }
}

void AudioChannels::SetVolume(int channel, float volume) {
    Channel& c = At(channel);
    c.volume = std::clamp(volume, 0.0f, 1.0f);
    // Without a clip there is no level to send, and the stored volume is lost at the next Play,
    // which resets the channel.
    if (c.clip) SendLevel(channel);
}

void AudioChannels::FadeTo(int channel, float target, float seconds, bool stop_at_end) {
    Channel& c = At(channel);
    if (!c.clip) return;
    if (seconds <= 0) {
        if (stop_at_end) return Stop(channel);
        return SetFade(channel, target);
    }
    c.fading = true;
    // Starts from the present factor, so a fade that replaces another midway does not jump.
    c.fade_from = c.fade;
    c.fade_to = std::clamp(target, 0.0f, 1.0f);
    c.fade_seconds = seconds;
    c.fade_elapsed = 0;
    c.stop_at_end = stop_at_end;
}

void AudioChannels::SetFade(int channel, float factor) {
    Channel& c = At(channel);
    if (!c.clip) return;
    // Setting the factor directly cancels a running fade, along with its stop at the end.
    c.fading = false;
    c.stop_at_end = false;
    c.fade = std::clamp(factor, 0.0f, 1.0f);
    SendLevel(channel);
}

void AudioChannels::Stop(int channel) {
    Channel& c = At(channel);
    if (!c.clip) return;
    c = Channel{};
    Opened().Stop(channel);
}

void AudioChannels::Pause(int channel) {
    Channel& c = At(channel);
    if (!c.clip || c.paused) return;
    c.paused = true;
    // Under a hold the backend channel is already paused, so only the flag changes.
    if (!c.held) Opened().Pause(channel);
}

void AudioChannels::Resume(int channel) {
    Channel& c = At(channel);
    if (!c.clip || !c.paused) return;
    c.paused = false;
    if (!c.held) Opened().Resume(channel);
}

void AudioChannels::PauseAll() {
    if (hold_) return;
    hold_ = true;
    for (int i = 0; i < Count(); ++i) {
        Channel& c = At(i);
        if (!c.clip) continue;
        c.held = true;
        if (!c.paused) Opened().Pause(i);
    }
}

void AudioChannels::ResumeAll() {
    if (!hold_) return;
    hold_ = false;
    for (int i = 0; i < Count(); ++i) {
        Channel& c = At(i);
        if (!c.held) continue;
        c.held = false;
        // A channel the game paused by itself stays paused after the hold ends.
        if (!c.paused) Opened().Resume(i);
    }
}

bool AudioChannels::IsPlaying(int channel) const { return At(channel).clip != nullptr; }

float AudioChannels::Position(int channel) const { return static_cast<float>(At(channel).position); }

const Cue* AudioChannels::Clip(int channel) const { return At(channel).clip; }

bool AudioChannels::IsStopping(int channel) const {
    const Channel& c = At(channel);
    return c.fading && c.stop_at_end;
}

float AudioChannels::Level(int channel) const { return At(channel).level; }

void AudioChannels::Advance(float dt) {
    for (int i = 0; i < Count(); ++i) {
        Channel& c = At(i);
        // Fades stand still along with the position while a channel is paused or held.
        if (!c.clip || c.paused || c.held) continue;
        c.position += dt;
        if (c.position >= c.clip->length) {
            if (!c.loop) {
                Stop(i);
                continue;
            }
            // Keeps the overshoot: at length 10, position 10.3 becomes 0.3, so the loop does not
            // drift.
            c.position = std::fmod(c.position, static_cast<double>(c.clip->length));
        }
        if (!c.fading) continue;
        c.fade_elapsed += dt;
        // FadeTo handles durations of 0 or less itself, so the divisor is positive. Fading from 1
        // to 0 over 2 seconds, 0.5 elapsed gives t = 0.25 and a factor of 0.75.
        double t = std::min(1.0, c.fade_elapsed / c.fade_seconds);
        c.fade = static_cast<float>(c.fade_from + (c.fade_to - c.fade_from) * t);
        if (t >= 1) {
            c.fading = false;
            if (c.stop_at_end) {
                Stop(i);
                // Stop has cleared the clip, which SendLevel would read.
                continue;
            }
        }
        SendLevel(i);
    }
}

}  // namespace hoshi::platform
