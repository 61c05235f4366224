#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace hoshi::platform {

// Plays nothing and records every call, one line each, for tests and headless runs:
// "open 32", "play 3 get loop=0 volume=0.80", "volume 3 0.50", "stop 3", "pause 3", "resume 3".
class SilentAudioBackend : public AudioBackend {
public:
    std::string Open(int channel_count) override;
    void Play(int channel, const Cue& clip, bool loop, float volume) override;
    void SetVolume(int channel, float volume) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;

    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
};

}  // namespace hoshi::platform
