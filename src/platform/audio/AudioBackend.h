#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/CueTable.h"

namespace hoshi::platform {

// What makes the sound. Channels are numbered from 0; what plays where, positions, ends and
// fades are kept by AudioChannels, which tells the backend every change, so that every
// backend behaves alike frame by frame. Volumes are 0–1, already mixed down to the level the
// listener should hear.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Opens the device with this many channels. Returns "" when ready, otherwise why not (the
    // caller then falls back to silence).
    virtual std::string Open(int channel_count) = 0;
    virtual void Play(int channel, const Cue& clip, bool loop, float volume) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    // Starts making these clips ready to play, away from the frame thread where the backend
    // has work to do, so that their first play does not stall a frame. Returns a check, called
    // on the frame thread, that answers true once they are ready. Called after Open.
    virtual std::function<bool()> Preload(const std::vector<const Cue*>& clips);
};

inline std::function<bool()> AudioBackend::Preload(const std::vector<const Cue*>&) {
    return [] { return true; };
}

}  // namespace hoshi::platform
