#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace hoshi::platform {

// Real sound through SDL2_mixer. Every clip is loaded whole (as a chunk) the first time it
// plays and kept; music is a chunk too, so all channels work the same way.
class SdlMixerBackend : public AudioBackend {
public:
    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::string Open(int channel_count) override;
    void Play(int channel, const Cue& clip, bool loop, float volume) override;
    void SetVolume(int channel, float volume) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    // Null when the file cannot be decoded (logged once per file).
    Mix_Chunk* Chunk(const Cue& clip);

    bool subsystem_started_ = false;
    bool open_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
};

}  // namespace hoshi::platform
