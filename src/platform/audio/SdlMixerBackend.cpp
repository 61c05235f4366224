/*
 * Decodes whole sound files into SDL_mixer chunks and plays them on numbered mixer channels.
 * Preload hands the decoding to a worker thread, and Adopt later moves the finished chunks from
 * `jobs_` to `chunks_`, which is keyed by file. Chunk looks there first, then waits if a job has
 * the file queued, and otherwise decodes on the spot. The worker uses neither map, so they need no
 * lock as long as the backend is called from one thread. Open must succeed before clips are loaded
 * or played.
 */
#include "platform/audio/SdlMixerBackend.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/log/Debug.h"
#include "platform/native/SdlApi.h"
#include "platform/native/SdlMixerApi.h"

namespace hoshi::platform {
namespace {

// Scales 0–1 to SDL_mixer's integer range, whose top is 128: 0.5 gives 64, and 1.7 is clamped to
// 128. The lower clamp matters as well, since Mix_Volume treats a negative value as a query and
// changes nothing.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { native::SdlMixer().FreeChunk(chunk); }

SdlMixerBackend::~SdlMixerBackend() {
    if (open_) {
        native::SdlMixer().HaltChannel(-1);
        // Waits for the workers, which may still be decoding, and collects their chunks so that
        // the next step frees them while the mixer is still open.
        Adopt(true);
        chunks_.clear();
        native::SdlMixer().CloseAudio();
        native::SdlMixer().Quit();
    }
    // Tracked apart from `open_`, because the subsystem is already running when opening the mixer
    // device fails.
    if (subsystem_started_) native::Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMixerBackend::Open(int channel_count) {
    // The sound libraries are opened here, when the window's sound starts.
    try {
        native::Sdl();
        native::SdlMixer();
    } catch (const native::NativeLibraryError& e) {
        return e.what();
    }
    if (native::Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("SDL audio: ") + native::Sdl().GetError();
    subsystem_started_ = true;
    // OGG support is loaded on demand by SDL_mixer; a failure here shows again, per file, at load.
    native::SdlMixer().Init(MIX_INIT_OGG);
    if (native::SdlMixer().OpenAudio(48000, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string error = std::string("SDL_mixer: ") + native::Sdl().GetError();
        native::SdlMixer().Quit();
        return error;
    }
    open_ = true;
    native::SdlMixer().AllocateChannels(channel_count);
    return "";
}

SdlMixerBackend::Decoded SdlMixerBackend::Decode(const std::string& file, const std::string& cue) {
    Decoded decoded{file, cue, ChunkPtr(native::SdlMixer().LoadWAV(file.c_str())), ""};
    // SDL keeps its error text per thread, so the reason is read here, on the thread that decoded,
    // and travels with the result.
    if (!decoded.chunk) decoded.error = native::Sdl().GetError();
    return decoded;
}

void SdlMixerBackend::Keep(Decoded decoded) {
    if (!decoded.chunk)
        Debug::LogWarning("Audio: cannot decode " + decoded.file + " (cue " + decoded.cue + "): " + decoded.error);
    // A failed file is stored too, as a null chunk, so later plays find the entry and neither
    // decode nor warn again.
    chunks_.emplace(decoded.file, std::move(decoded.chunk));
}

void SdlMixerBackend::Adopt(bool wait) {
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        // A wait of zero seconds only polls. With `wait` the poll is skipped and `get()` below
        // blocks until the worker is done.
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
        // `queued` holds the files of running jobs plus those picked in this call. The insert
        // fails for both, so two cues that share a file cause one decode.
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
    // The check holds the job's id, not a reference, because Adopt erases the job. It turns true
    // once the job is collected, even if some files failed to decode. It captures the backend and
    // must not be called after that is destroyed.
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
        // Adopted files have an entry even when decoding failed, so the decode below is left for
        // files that no job had queued.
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
    // Keep has already logged the failure. The mixer channel is left as it was, so a sound already
    // on it carries on.
    if (!chunk) return;
    native::SdlMixer().Volume(channel, MixerVolume(volume));
    // The last argument counts repeats after the first pass: -1 loops without end, 0 plays once.
    if (native::SdlMixer().PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Debug::LogWarning("Audio: cannot play " + clip.name + " on channel " + std::to_string(channel) + ": " +
                          native::Sdl().GetError());
}

void SdlMixerBackend::SetVolume(int channel, float volume) { native::SdlMixer().Volume(channel, MixerVolume(volume)); }
void SdlMixerBackend::Stop(int channel) { native::SdlMixer().HaltChannel(channel); }
void SdlMixerBackend::Pause(int channel) { native::SdlMixer().Pause(channel); }
void SdlMixerBackend::Resume(int channel) { native::SdlMixer().Resume(channel); }

}  // namespace hoshi::platform
