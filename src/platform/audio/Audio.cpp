/*
 * Puts the cue layer and the game's numbered channels onto one AudioChannels, which keeps
 * positions, levels and fades. Names are resolved by Lookup to entries of the cue table, and it is
 * pointers to these that the channels hold while they sound. Whatever starts a sound also passes
 * through Record.
 */
#include "platform/audio/Audio.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/log/Debug.h"

namespace hoshi::platform {
namespace {

// With 16 game channels (0 to 15) the music slot is 16, the voices are 17 to 32, and the total is
// 33.
constexpr int kFirstVoice = Audio::kMusicChannel + 1;
constexpr int kChannelCount = kFirstVoice + Audio::kCueVoices;

}  // namespace

namespace {
Audio* g_audio = nullptr;
}  // namespace

Audio::Audio(CueTable cues, std::unique_ptr<AudioBackend> backend)
    : cues_(std::move(cues)), channels_(std::move(backend), kChannelCount) {
    g_audio = this;
}

Audio::~Audio() {
    // A newer Audio may have taken over the pointer already; destroying the older one must not
    // clear it.
    if (g_audio == this) g_audio = nullptr;
}

Audio* Audio::Current() { return g_audio; }

const Cue* Audio::Lookup(std::string_view name, std::string_view what) const {
    const Cue* cue = cues_.Find(name);
    if (!cue) Debug::LogWarning("Audio: " + std::string(what) + " \"" + std::string(name) + "\" is not in the cue table");
    return cue;
}

float Audio::PlayCue(std::string_view name) {
    const Cue* cue = Lookup(name, "cue");
    if (!cue) return 0;
    if (cue->kind == CueKind::Music) {
        StartMusic(*cue, 0);
        return cue->length;
    }
    for (int voice = kFirstVoice; voice < kChannelCount; ++voice) {
        // A paused voice still holds its clip and counts as playing, so it is not reused.
        if (channels_.IsPlaying(voice)) continue;
        channels_.Play(voice, *cue, 1, cue->loop);
        Record(*cue);
        return cue->length;
    }
    Debug::LogWarning("Audio: all " + std::to_string(kCueVoices) + " cue voices are busy; \"" + cue->name +
                      "\" not played");
    return 0;
}

void Audio::StopCue(std::string_view name, float fade_seconds) {
    // Starts at the music slot: the same cue playing on a game channel is left alone.
    for (int channel = kMusicChannel; channel < kChannelCount; ++channel) {
        const Cue* clip = channels_.Clip(channel);
        if (clip && clip->name == name) channels_.FadeTo(channel, 0, fade_seconds, true);
    }
}

void Audio::PlayMusic(std::string_view name, float fade_in_seconds) {
    if (const Cue* cue = Lookup(name, "music")) StartMusic(*cue, fade_in_seconds);
}

void Audio::StartMusic(const Cue& cue, float fade_in_seconds) {
    // Compares table entries by address. Music that is fading out does not count as playing, so
    // asking for it again restarts it from the beginning.
    if (channels_.Clip(kMusicChannel) == &cue && !channels_.IsStopping(kMusicChannel)) return;
    bool fade_in = fade_in_seconds > 0;
    // Starts silent when fading in; at factor 1 the music would be heard at full level before the
    // fade began.
    channels_.Play(kMusicChannel, cue, 1, cue.loop, fade_in ? 0 : 1);
    Record(cue);
    if (fade_in) channels_.FadeTo(kMusicChannel, 1, fade_in_seconds, false);
}

void Audio::StopMusic(float fade_seconds) { channels_.FadeTo(kMusicChannel, 0, fade_seconds, true); }

float Audio::MusicLevel() const {
    return channels_.IsPlaying(kMusicChannel) ? channels_.Level(kMusicChannel) : 0;
}

void Audio::PauseAll() { channels_.PauseAll(); }
void Audio::ResumeAll() { channels_.ResumeAll(); }

// Returns the channel so that the check can wrap an argument. AudioChannels itself would accept 16
// to 32, so this is what keeps game calls off the music slot and the voices.
int Audio::GameChannel(int channel) const {
    if (channel < 0 || channel >= kGameChannels)
        throw std::out_of_range("game audio channel " + std::to_string(channel) + " is outside 0.." +
                                std::to_string(kGameChannels - 1));
    return channel;
}

bool Audio::PlayClip(int channel, std::string_view clip, float volume, bool loop) {
    // Checked before the lookup, so a bad channel throws even when the clip is unknown.
    GameChannel(channel);
    const Cue* cue = Lookup(clip, "clip");
    if (!cue) return false;
    channels_.Play(channel, *cue, volume, loop);
    Record(*cue);
    return true;
}

void Audio::Record(const Cue& cue) {
    if (recording_) started_.push_back(cue.name);
}

SoundPackage Audio::LoadPackage(const std::string& name) {
    const auto path = std::filesystem::path(cues_.Folder()) / (name + ".json");
    SoundPackage package = ReadSoundPackage(path.string(), name, cues_);
    package.ready = channels_.Preload(package.clips);
    return package;
}

void Audio::SetChannelVolume(int channel, float volume) { channels_.SetVolume(GameChannel(channel), volume); }
void Audio::StopChannel(int channel) { channels_.Stop(GameChannel(channel)); }
void Audio::PauseChannel(int channel) { channels_.Pause(GameChannel(channel)); }
void Audio::ResumeChannel(int channel) { channels_.Resume(GameChannel(channel)); }
bool Audio::IsChannelPlaying(int channel) const { return channels_.IsPlaying(GameChannel(channel)); }
float Audio::ChannelPosition(int channel) const { return channels_.Position(GameChannel(channel)); }

void Audio::Advance(float dt) { channels_.Advance(dt); }

}  // namespace hoshi::platform
