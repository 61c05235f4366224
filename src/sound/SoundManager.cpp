/*
 * Plays one music channel and a fixed set of effect channels from clip packages loaded in
 * routines. Calls mostly record what is wanted, and Update carries it out each frame: fades,
 * repeats, one queued effect, then any resume. Music asked for before its clip is registered waits
 * in a routine, while effect requests wait in a queue. MuteOn pauses and lists the sounding
 * channels; MuteOff only marks them for resuming. Effects take their level from the group volume
 * times the clip's factor, and music adds its fade or clip volume.
 */
#include "sound/SoundManager.h"

#include <algorithm>
#include <cstdio>

#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/frame/FrameQueue.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "sound/VolumePreset.h"

namespace hoshi {

using platform::Audio;
using platform::Debug;
using platform::Routine;

namespace {

template <class Map, class Value>
void AddOnce(Map& map, const std::string& name, Value value) {
    // emplace keeps an existing entry, so registering a clip again does not reset a factor or loop
    // count already set.
    map.emplace(name, value);
}

}  // namespace

std::array<SoundChannel, SoundManager::SE_CHANNEL_NUM> SoundManager::MakeEffectChannels() {
    auto channel = [](int i) {
        char name[8];
        std::snprintf(name, sizeof name, "SE%02d", i + 1);
        // Index 0 becomes channel 1, named "SE01".
        return SoundChannel(i + 1, name, false);
    };
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        // SoundChannel has no default constructor, so the array is built in one expression from an
        // index pack.
        return std::array<SoundChannel, SE_CHANNEL_NUM>{channel(static_cast<int>(I))...};
    }(std::make_index_sequence<SE_CHANNEL_NUM>{});
}

SoundManager::SoundManager() : seSources(MakeEffectChannels()) {}

void SoundManager::Describe(platform::TypeBuilder<SoundManager>& t) {
    t.op("playBGM", &SoundManager::playBGM);
    t.op("stopBGM", &SoundManager::stopBGM);
    t.op("rePlayBGM", &SoundManager::rePlayBGM);
    t.op("SetBGMClip", &SoundManager::SetBGMClip);
    t.op("stopSE", &SoundManager::stopSE);
    t.op("stopSEAll", &SoundManager::stopSEAll);
    t.op("MuteOn", &SoundManager::MuteOn);
    t.op("MuteOff", &SoundManager::MuteOff);
}

void SoundManager::Awake() { CheckInstance(); }

void SoundManager::Start() {
    if (Existing() != this) return;  // a copy, on its way out
    platform::Engine::Current().Scenes().DontDestroyOnLoad(Object());
    // Until this is set the stop calls do nothing and playBGM waits; playSE already queues.
    isAwaken = true;
    VolumePreset::init();
}

Routine SoundManager::StartAsync() {
    if (!isAwaken) co_return;
    loadBGM("bgm");
    loadSE("se");
    // Gives the load routines two frames, not a guarantee that they have finished.
    co_await platform::NextFrame();
    co_await platform::NextFrame();
}

// --- Packages ---

void SoundManager::loadBGM(const std::string& name) { Load(name, Kind::Music); }
void SoundManager::loadSE(const std::string& name) { Load(name, Kind::Effects); }

bool SoundManager::isLoaded(const std::string& name) const {
    return std::ranges::find(loadedAssetBundleList, name) != loadedAssetBundleList.end();
}

void SoundManager::Load(const std::string& name, Kind kind) {
    // A name is in one of the two lists from its first request on, so asking again does not load
    // it twice.
    if (isLoaded(name) || std::ranges::find(loadingAssetBundleList, name) != loadingAssetBundleList.end()) return;
    loadingAssetBundleList.push_back(name);
    StartRoutine(LoadRoutine(name, kind));
}

Routine SoundManager::LoadRoutine(std::string name, Kind kind) {
    std::vector<std::string> clips;
    if (Audio* audio = Audio::Current()) {
        platform::SoundPackage package = audio->LoadPackage(name);
        // An error is only logged: the package still ends up in the loaded list, with whatever
        // clips it has, and is not tried again.
        if (!package.error.empty()) Debug::LogWarning("SoundManager: " + package.error);
        if (!package.ready()) co_await platform::WaitUntil{package.ready};
        for (const platform::Cue* clip : package.clips) clips.push_back(clip->name);
    } else {
        Debug::Log("SoundManager: no audio in this run; package " + name + " has no clips");
    }
    // Nothing suspends from here on, so other code sees the package go from loading to loaded in
    // one step, with its clips registered.
    std::erase(loadingAssetBundleList, name);
    Register(clips, kind);
    loadedAssetBundleList.push_back(name);
}

void SoundManager::Register(const std::vector<std::string>& clips, Kind kind) {
    for (const std::string& clip : clips) {
        // A repeated clip is logged but still added to the clip list and the count; only the maps
        // and sets hold it once.
        if (normalizeDic.contains(clip)) Debug::Log(clip + "追加済み");
        AddOnce(normalizeDic, clip, 1.0f);
        if (kind == Kind::Music) {
            bgmClips.push_back(clip);
            bgmDic.insert(clip);
            ++bgmIndex;
        } else {
            seClips.push_back(clip);
            AddOnce(loopCountSettingDic, clip, 1);
            seDic.insert(clip);
            ++seIndex;
        }
    }
}

// Puts each registered clip back to factor 1 and runs the presets again, so factors set by hand in
// between are lost.
void SoundManager::RebuildVolumeFactors() {
    std::map<std::string, float> rebuilt;
    for (const std::string& clip : seClips) rebuilt.emplace(clip, 1.0f);
    for (const std::string& clip : bgmClips) rebuilt.emplace(clip, 1.0f);
    normalizeDic = std::move(rebuilt);
    VolumePreset::init();
}

float SoundManager::Factor(const std::string& clip) const {
    auto it = normalizeDic.find(clip);
    // An unregistered clip reads as silent, and looking it up adds no entry.
    return it == normalizeDic.end() ? 0.0f : it->second;
}

// --- Music ---

bool SoundManager::playBGM(const std::string& name) {
    // False tells playFadeBGM that nothing new begins, so it leaves the fade state alone.
    if (name.empty()) return false;
    if (!isAwaken || !bgmDic.contains(name)) {
        // The latest request wins: an older wait would otherwise start its music afterwards.
        CancelWaitForBGM();
        bgmWait = StartRoutine(WaitForBGM(name));
        // True although nothing sounds yet, so playFadeBGM still sets up its fade for the waiting
        // music.
        return true;
    }
    // The music already on the channel goes on; one that is fading out starts again.
    if (bgmSource.Clip() == name && !IsFadeStopping) return false;
    CancelWaitForBGM();
    if (IsFadeStopping) {
        FadeDeltaTime = FadeOutSeconds;
        IsFadeStopping = false;
    }
    // SetClip stops the channel even for the same name, so music caught fading out starts from its
    // beginning.
    bgmSource.SetClip(name);
    lastBgm = name;
    bgmSource.Play();
    // Music started during a pause is held at once and listed, so the resume lets it sound. The
    // search keeps the channel from being listed twice.
    if (isPause) {
        if (std::ranges::find(pauseList, &bgmSource) == pauseList.end()) pauseList.push_back(&bgmSource);
        bgmSource.Pause();
    }
    // A factor given to the last music by SetBGMClip does not carry over.
    bgmClipVol = 1.0f;
    return true;
}

Routine SoundManager::WaitForBGM(std::string name) {
    while (true) {
        Debug::Log("_playBGM()" + name);
        if (isAwaken && bgmDic.contains(name)) break;
        co_await platform::NextFrame();
    }
    // The handle is let go first: playBGM calls CancelWaitForBGM, which would otherwise stop this
    // very routine while it runs.
    bgmWait = {};
    playBGM(name);
}

void SoundManager::CancelWaitForBGM() {
    if (bgmWait.Done()) return;
    StopRoutine(bgmWait);
    bgmWait = {};
}

void SoundManager::playFadeBGM(const std::string& name, double seconds) {
    // playBGM comes first because it may end a fade-out; the fade-in values are set over what it
    // leaves.
    if (!playBGM(name)) return;
    FadeDeltaTime = 0;
    FadeInSeconds = seconds;
    IsFadePlaying = true;
    IsFadeStopping = false;
}

void SoundManager::stopFadeBGM(double seconds) {
    CancelWaitForBGM();
    if (!isAwaken || !bgmSource.HasClip()) return;
    FadeDeltaTime = 0;
    FadeOutSeconds = seconds;
    // The clip stays on the channel while the level falls; UpdateMusic calls stopBGM when the time
    // is up.
    IsFadeStopping = true;
    IsFadePlaying = false;
}

void SoundManager::stopBGM() {
    CancelWaitForBGM();
    if (!isAwaken || !bgmSource.HasClip()) return;
    // lastBgm is kept, so rePlayBGM can start the same music again.
    bgmSource.SetClip("");
    IsFadePlaying = IsFadeStopping = false;
}

void SoundManager::rePlayBGM() { playBGM(lastBgm); }

void SoundManager::SetBGMClip(float factor) {
    // Written as a negated range test so that NaN is refused as well.
    if (!isAwaken || !bgmSource.HasClip() || !(factor >= 0 && factor <= 1)) return;
    bgmClipVol = factor;
}

// --- Effects ---

void SoundManager::playSE(const std::string& name, int loop_count) {
    // The latest count wins and the name is queued once: asking for 1 and then 3 plays before it
    // starts gives one entry with 3.
    requestedLoops[name] = loop_count;
    if (std::ranges::find(seRequestQueue, name) == seRequestQueue.end()) seRequestQueue.push_back(name);
}

void SoundManager::stopSE(const std::string& name) {
    if (!isAwaken) return;
    for (SoundChannel& channel : seSources)
        if (channel.Clip() == name) channel.SetClip("");
    // A request still in the queue goes too, or the effect would start after being stopped.
    std::erase(seRequestQueue, name);
}

void SoundManager::stopSEAll() {
    if (!isAwaken) return;
    seRequestQueue.clear();
    for (SoundChannel& channel : seSources)
        if (channel.HasClip()) channel.SetClip("");
}

void SoundManager::setDefaultVolumeSE(const std::string& name, float volume) {
    // Also creates an entry for a clip not registered yet; Register then keeps this value instead
    // of 1.
    if (isAwaken) normalizeDic[name] = std::clamp(volume, 0.0f, 1.0f);
}

void SoundManager::setDefaultVolumeBGM(const std::string& name, float volume) { setDefaultVolumeSE(name, volume); }

void SoundManager::setDefaultLoopCountSE(const std::string& name, int count) { loopCountSettingDic[name] = count; }

// --- Pause ---

void SoundManager::MuteOn() {
    Debug::Log("SoundManager.chudan?");
    // A second call while paused changes nothing, so the list keeps the channels of the first.
    if (isPause) return;
    Debug::Log("SoundManager.中断処理します");
    isPause = true;
    if (bgmSource.IsPlaying()) {
        bgmSource.Pause();
        pauseList.push_back(&bgmSource);
    }
    for (SoundChannel& channel : seSources) {
        if (!channel.HasClip() || !channel.IsPlaying()) continue;
        channel.Pause();
        pauseList.push_back(&channel);
    }
    Debug::Log("停止したサウンド数" + std::to_string(pauseList.size()));
    // Cancels a resume that Update has not carried out yet. After MuteOff and MuteOn in one frame,
    // the earlier channels stay paused and listed, and are not added again because they are not
    // playing.
    _fukkiAction = false;
}

void SoundManager::MuteOff() {
    Debug::Log("SoundManager.fukki?");
    if (!isPause) return;
    Debug::Log("SoundManager.復帰処理します");
    isPause = false;
    // Channels are not resumed here but at the end of the next Update.
    _fukkiAction = true;
}

void SoundManager::PostMuteOff() {
    platform::PostToFrame([] {
        // The instance is looked up when the posted call runs, since it may be gone by then.
        if (SoundManager* manager = Existing()) manager->MuteOff();
    });
}

void SoundManager::Resume() {
    for (SoundChannel* channel : pauseList) {
        // A channel stopped or given a new clip since has lost its paused mark, so UnPause leaves
        // it alone.
        channel->UnPause();
        Debug::Log("サウンドのネーム" + channel->Name());
    }
    pauseList.clear();
}

// --- The frame ---

void SoundManager::Update() {
    UpdateMusic();
    UpdateEffects();
    StartQueuedEffect();
    // Comes after the volume steps, so resumed effects sound at the current level, which was not
    // updated during the pause.
    if (_fukkiAction) {
        _fukkiAction = false;
        Resume();
    }
}

void SoundManager::UpdateMusic() {
    bgmSource.SetMute(volumeBGM.mute);
    if (!bgmSource.HasClip()) return;
    // A missing factor is rebuilt and this frame's level skipped; the next frame finds it, because
    // music on the channel came from a registered clip.
    if (!normalizeDic.contains(bgmSource.Clip())) return RebuildVolumeFactors();
    const float base = volumeBGM.vol * normalizeDic[bgmSource.Clip()];
    const double dt = platform::Time::deltaTime;
    // A fade of length 0 (or less) is over at once; the ratio never leaves 0–1.
    auto ratio = [](double elapsed, double length) { return length > 0 ? std::clamp(elapsed / length, 0.0, 1.0) : 1.0; };
    // With volume 0.8 and factor 0.5 the base is 0.4. One second into a four-second fade the level
    // is 0.1 going in and 0.3 going out. bgmClipVol counts only when no fade runs.
    if (IsFadePlaying) {
        FadeDeltaTime += dt;
        if (FadeDeltaTime >= FadeInSeconds) IsFadePlaying = false;
        bgmSource.SetVolume(base * static_cast<float>(ratio(FadeDeltaTime, FadeInSeconds)));
    } else if (IsFadeStopping) {
        FadeDeltaTime += dt;
        if (FadeDeltaTime >= FadeOutSeconds) {
            IsFadeStopping = false;
            stopBGM();
            // The clip is gone now, so there is no level left to set.
            return;
        }
        bgmSource.SetVolume(base * static_cast<float>(1 - ratio(FadeDeltaTime, FadeOutSeconds)));
    } else {
        bgmSource.SetVolume(base * bgmClipVol);
    }
}

void SoundManager::UpdateEffects() {
    for (SoundChannel& channel : seSources) {
        channel.SetMute(volumeSE.mute);
        if (!channel.HasClip() || isPause) continue;
        channel.SetVolume(Factor(channel.Clip()) * volumeSE.vol);
        // Busy, not just playing: a channel paused by MuteOn waits for its resume, which comes
        // after this step, and must not count as finished meanwhile.
        if (channel.Busy()) continue;
        auto remaining = countDic.find(channel.Clip());
        if (remaining == countDic.end() || remaining->second <= 0) continue;
        // The count includes the play that just ended: with 3, two more plays follow, and the
        // third ending clears the channel. It is held by clip name, so channels with the same clip
        // share it.
        if (remaining->second - 1 <= 0) {
            remaining->second = 0;
            channel.SetClip("");
        } else {
            --remaining->second;
            channel.Play();
        }
    }
}

void SoundManager::StartQueuedEffect() {
    // Requests made during a pause stay queued. At most one starts per frame.
    if (seRequestQueue.empty() || isPause) return;
    const std::string name = seRequestQueue.front();
    // While a package is still loading its clips may be on the way: the request waits.
    if (!seDic.contains(name) && !loadingAssetBundleList.empty()) return;
    seRequestQueue.pop_front();
    const int requested = requestedLoops[name];
    requestedLoops.erase(name);
    if (!seDic.contains(name)) {
        Debug::Log("SoundManager: no effect clip " + name + "; request dropped");
        return;
    }
    for (SoundChannel& channel : seSources) {
        if (channel.Busy()) continue;  // a paused channel is kept for its resume
        channel.SetClip(name);
        // Volume and mute are set before Play, so the clip does not begin at the level of the one
        // before it.
        channel.SetVolume(Factor(name) * volumeSE.vol);
        channel.SetMute(volumeSE.mute);
        channel.Play();
        // A requested count of zero or less means the clip's default, which is 1 unless
        // setDefaultLoopCountSE changed it.
        countDic[name] = requested > 0 ? requested : loopCountSettingDic[name];
        return;
    }
    // Every channel busy: the request is dropped, silently (a busy scene would log it each frame).
}

}  // namespace hoshi
