#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Debug.h"

namespace hoshi::platform {
namespace {

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlMixerBackend::~SdlMixerBackend() {
    if (open_) {
        Mix_HaltChannel(-1);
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

Mix_Chunk* SdlMixerBackend::Chunk(const Cue& clip) {
    auto it = chunks_.find(clip.file);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
        if (!chunk) Debug::LogWarning("Audio: cannot decode " + clip.file + " (cue " + clip.name + "): " + Mix_GetError());
        it = chunks_.emplace(clip.file, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk)).first;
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
