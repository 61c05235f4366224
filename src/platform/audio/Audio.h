#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioChannels.h"
#include "platform/audio/CueTable.h"
#include "platform/audio/SoundPackage.h"
#include "platform/frame/FrameSystem.h"

namespace hoshi::platform {

// The audio toolkit the game calls. Two layers over one set of backend channels:
//
// - Cues by name: effects on a pool of voices (a cue may sound several times at once), and
//   one music slot. A music cue played with PlayCue goes to the music slot too, and StopCue
//   stops a cue wherever it sounds, music included.
// - Numbered channels (0 .. kGameChannels-1) for the game's own sound manager, which does its
//   own bookkeeping; clips are named by cue, and play with the cue's file, length and volume.
//
// PauseAll/ResumeAll cover both layers. Advance is called once per frame, after the updates,
// and moves positions and fades on.
class Audio : public FrameSystem {
public:
    static constexpr int kGameChannels = 16;
    static constexpr int kCueVoices = 16;
    // Backend channels: the game's first, then the music slot, then the cue voices.
    static constexpr int kMusicChannel = kGameChannels;

    Audio(CueTable cues, std::unique_ptr<AudioBackend> backend);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The process-wide toolkit the game plays through: the most recently made Audio that is
    // still alive; null before the runner made one.
    static Audio* Current();

    const CueTable& Cues() const { return cues_; }

    // Plays a cue from its start and returns the length of its clip in seconds; an unknown
    // name logs and returns 0, as does an effect when every voice is busy.
    float PlayCue(std::string_view name);
    // Stops every sounding copy of the cue, fading out over `fade_seconds` (0: at once).
    void StopCue(std::string_view name, float fade_seconds);
    // Starts a music cue, fading in over `fade_in_seconds`, and stops the music before it at
    // once. The music already playing (and not fading out) is left alone.
    void PlayMusic(std::string_view name, float fade_in_seconds);
    void StopMusic(float fade_seconds);
    void PauseAll();
    void ResumeAll();

    // The channel layer. A channel outside 0 .. kGameChannels-1 is a programmer error
    // (std::out_of_range). PlayClip logs and returns false for an unknown clip.
    bool PlayClip(int channel, std::string_view clip, float volume, bool loop);
    void SetChannelVolume(int channel, float volume);
    void StopChannel(int channel);
    void PauseChannel(int channel);
    void ResumeChannel(int channel);
    bool IsChannelPlaying(int channel) const;
    float ChannelPosition(int channel) const;

    // The level (0–1) the music sounds at now, fades included; 0 when no music plays.
    float MusicLevel() const;

    // Reads the sound package `name` (beside the cue table) and starts making its clips ready
    // to play; its `ready` turns true once they are. The package must not outlive this Audio.
    SoundPackage LoadPackage(const std::string& name);

    // With recording on, every start of a cue or clip, on either layer, is kept by name in
    // order, so headless runs and tests can check what played.
    void SetRecording(bool on) { recording_ = on; }
    const std::vector<std::string>& Started() const { return started_; }

    void Advance(float dt);
    // Frame step 7.
    void AdvanceLate(float dt) override { Advance(dt); }

private:
    const Cue* Lookup(std::string_view name, std::string_view what) const;
    int GameChannel(int channel) const;
    void StartMusic(const Cue& cue, float fade_in_seconds);
    void Record(const Cue& cue);

    CueTable cues_;
    AudioChannels channels_;
    bool recording_ = false;
    std::vector<std::string> started_;
};

}  // namespace hoshi::platform
