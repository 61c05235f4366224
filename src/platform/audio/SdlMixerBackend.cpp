#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/log/Debug.h"

namespace hoshi::platform {
namespace {

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlMixerBackend::~SdlMixerBackend() {
    if (open_) {
        Mix_HaltChannel(-1);
        Adopt(true);
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMixerBackend::Open(int channel_count) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("SDL audio: ") + SDL_GetError();
    subsystem_started_ = true;
    // OGG support is loaded on demand by SDL_mixer; a failure here shows again, per file, at load.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(48000, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string error = std::string("SDL_mixer: ") + Mix_GetError();
        Mix_Quit();
        return error;
    }
    open_ = true;
    Mix_AllocateChannels(channel_count);
    return "";
}

SdlMixerBackend::Decoded SdlMixerBackend::Decode(const std::string& file, const std::string& cue) {
    Decoded decoded{file, cue, ChunkPtr(Mix_LoadWAV(file.c_str())), ""};
    if (!decoded.chunk) decoded.error = Mix_GetError();
    return decoded;
}

void SdlMixerBackend::Keep(Decoded decoded) {
    if (!decoded.chunk)
        Debug::LogWarning("Audio: cannot decode " + decoded.file + " (cue " + decoded.cue + "): " + decoded.error);
    chunks_.emplace(decoded.file, std::move(decoded.chunk));
}

void SdlMixerBackend::Adopt(bool wait) {
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (!wait && it->second.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        for (Decoded& decoded : it->second.result.get()) Keep(std::move(decoded));
        it = jobs_.erase(it);
    }
}

std::function<bool()> SdlMixerBackend::Preload(const std::vector<const Cue*>& clips) {
    Adopt(false);
    std::set<std::string> queued;
    for (const auto& [id, job] : jobs_) queued.insert(job.files.begin(), job.files.end());
    std::vector<std::pair<std::string, std::string>> todo;
    for (const Cue* clip : clips) {
        if (chunks_.contains(clip->file) || !queued.insert(clip->file).second) continue;
        todo.emplace_back(clip->file, clip->name);
    }
    if (todo.empty()) return [] { return true; };
    const int id = next_job_++;
    Job& job = jobs_[id];
    for (const auto& item : todo) job.files.push_back(item.first);
    // The worker touches nothing of the backend; the chunks are handed over on the frame thread.
    job.result = std::async(std::launch::async, [todo] {
        std::vector<Decoded> done;
        for (const auto& [file, cue] : todo) done.push_back(Decode(file, cue));
        return done;
    });
    return [this, id] {
        Adopt(false);
        return !jobs_.contains(id);
    };
}

Mix_Chunk* SdlMixerBackend::Chunk(const Cue& clip) {
    auto it = chunks_.find(clip.file);
    const auto queued = [&clip](const auto& entry) {
        return std::ranges::find(entry.second.files, clip.file) != entry.second.files.end();
    };
    if (it == chunks_.end() && std::ranges::any_of(jobs_, queued)) {
        // Played before its preload finished: wait for it rather than decode the file twice.
        Adopt(true);
        it = chunks_.find(clip.file);
    }
    if (it == chunks_.end()) {
        Keep(Decode(clip.file, clip.name));
        it = chunks_.find(clip.file);
    }
    return it->second.get();
}

void SdlMixerBackend::Play(int channel, const Cue& clip, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Debug::LogWarning("Audio: cannot play " + clip.name + " on channel " + std::to_string(channel) + ": " +
                          Mix_GetError());
}

void SdlMixerBackend::SetVolume(int channel, float volume) { Mix_Volume(channel, MixerVolume(volume)); }
void SdlMixerBackend::Stop(int channel) { Mix_HaltChannel(channel); }
void SdlMixerBackend::Pause(int channel) { Mix_Pause(channel); }
void SdlMixerBackend::Resume(int channel) { Mix_Resume(channel); }

}  // namespace hoshi::platform
