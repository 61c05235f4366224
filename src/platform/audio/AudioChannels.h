#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/CueTable.h"

namespace hoshi::platform {

// A fixed set of numbered channels over one backend. Each channel holds at most one clip and
// keeps, on the frame clock, where in the clip it is, whether it has ended and its fade; the
// backend is told every change. The level a listener hears is clip volume × channel volume ×
// fade factor.
//
// The backend is opened on the first play. A backend that cannot open is replaced by a silent
// one, with a log line, so a machine without a sound device plays on in silence.
//
// Two kinds of pause: a channel's own (Pause/Resume) and the hold over everything
// (PauseAll/ResumeAll). ResumeAll lifts only the hold, so a channel its owner paused stays
// paused. Clips started during the hold start held and are released with the rest.
class AudioChannels {
public:
    AudioChannels(std::unique_ptr<AudioBackend> backend, int count);

    int Count() const { return static_cast<int>(channels_.size()); }

    // Starts a clip from its beginning, replacing whatever the channel held, at the given
    // fade factor (0 for a clip about to fade in).
    void Play(int channel, const Cue& clip, float volume, bool loop, float fade = 1);
    void SetVolume(int channel, float volume);
    // Ramps the fade factor linearly from its current value to `target` over `seconds` of
    // unpaused play; with `stop_at_end` the channel stops when the ramp ends. Zero seconds
    // applies at once.
    void FadeTo(int channel, float target, float seconds, bool stop_at_end);
    void Stop(int channel);
    void Pause(int channel);
    void Resume(int channel);
    void PauseAll();
    void ResumeAll();
    // Has the backend make the clips ready ahead of their first play (see AudioBackend).
    std::function<bool()> Preload(const std::vector<const Cue*>& clips) { return Opened().Preload(clips); }

    // True from Play until the clip ends (non-looping) or is stopped; paused clips still play.
    bool IsPlaying(int channel) const;
    // Seconds into the clip (looping clips wrap); 0 when nothing plays.
    float Position(int channel) const;
    // The clip playing on the channel, or null.
    const Cue* Clip(int channel) const;
    // True while a fade that stops the channel is running.
    bool IsStopping(int channel) const;
    // The level last sent to the backend.
    float Level(int channel) const;

    // Moves every unpaused channel on by `dt` seconds: positions, ends and fades.
    void Advance(float dt);

private:
    struct Channel {
        const Cue* clip = nullptr;
        bool loop = false;
        float volume = 1;
        double position = 0;
        bool paused = false;
        bool held = false;
        float fade = 1;
        float fade_from = 1;
        float fade_to = 1;
        double fade_seconds = 0;
        double fade_elapsed = 0;
        bool fading = false;
        bool stop_at_end = false;
        float level = 0;
    };

    Channel& At(int channel);
    const Channel& At(int channel) const;
    AudioBackend& Opened();
    void SetFade(int channel, float factor);
    void SendLevel(int index);

    std::unique_ptr<AudioBackend> backend_;
    bool opened_ = false;
    bool hold_ = false;
    std::vector<Channel> channels_;
};

}  // namespace hoshi::platform
