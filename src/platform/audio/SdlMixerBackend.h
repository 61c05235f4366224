#pragma once
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace hoshi::platform {

// Real sound through SDL2_mixer. Every clip is loaded whole (as a chunk) and kept; music is a
// chunk too, so all channels work the same way. Preload decodes clips on a worker thread (a
// 20 s tune takes tens of milliseconds); a clip played before anyone preloaded it is decoded
// at its first play.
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
    std::function<bool()> Preload(const std::vector<const Cue*>& clips) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    // What a worker thread decoded: a chunk per file (null, with the reason, when it failed).
    struct Decoded {
        std::string file;
        std::string cue;
        ChunkPtr chunk;
        std::string error;
    };
    struct Job {
        std::vector<std::string> files;
        std::future<std::vector<Decoded>> result;
    };

    static Decoded Decode(const std::string& file, const std::string& cue);
    // Takes the chunks of finished jobs (all jobs, waiting for them, with `wait`).
    void Adopt(bool wait);
    void Keep(Decoded decoded);
    // Null when the file cannot be decoded (logged once per file).
    Mix_Chunk* Chunk(const Cue& clip);

    bool subsystem_started_ = false;
    bool open_ = false;
    std::map<std::string, ChunkPtr> chunks_;
    std::map<int, Job> jobs_;
    int next_job_ = 0;
};

}  // namespace hoshi::platform
