#pragma once
#include <string>

namespace hoshi {

// One channel of the sound manager on the engine's channel layer. It remembers the clip it was
// given after the clip has ended (the manager replays finished effects from it), and its own
// volume, mute and pause. Without an audio toolkit (a run with no sound) it keeps its state
// and sounds nothing.
class SoundChannel {
public:
    // `loop_always`: the music channel loops whatever the clip; effects loop as their cue says.
    SoundChannel(int channel, std::string name, bool loop_always);

    // For the log: "BGM", "SE01" … "SE15".
    const std::string& Name() const { return name_; }
    const std::string& Clip() const { return clip_; }
    bool HasClip() const { return !clip_.empty(); }
    // Stops whatever plays and holds `clip` ("" clears it) without starting it.
    void SetClip(const std::string& clip);

    // Starts the clip from its beginning, not paused.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Sounding: started, not ended, not stopped, not paused.
    bool IsPlaying() const;
    bool Paused() const { return paused_; }
    // Playing or paused: not free for another clip.
    bool Busy() const { return IsPlaying() || paused_; }

    // Clamped to 0–1.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }

private:
    void SendLevel();

    int channel_;
    std::string name_;
    bool loop_always_;
    std::string clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool paused_ = false;
};

}  // namespace hoshi
