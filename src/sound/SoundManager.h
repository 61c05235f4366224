#pragma once
#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "sound/SoundChannel.h"
#include "sound/SoundVolume.h"

namespace hoshi {

// The game's own player, process-wide: one looping music channel and fifteen effect channels
// on the engine's channel layer (game channel 0 is the music, 1–15 the effects). Its clips come
// from the sound packages "bgm" and "se", loaded on its first frame. Effects are requested by
// name and start from a queue, at most one a frame; the music fades on the frame clock; MuteOn
// pauses exactly what sounds and MuteOff resumes that on the next frame.
//
// Frame thread only, except PostMuteOff.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr int SE_CHANNEL_NUM = 15;

    SoundVolume volumeSE;
    SoundVolume volumeBGM;
    bool IsFade = false;
    double FadeInSeconds = 1.0;

    SoundManager();
    static void Describe(platform::TypeBuilder<SoundManager>& t);

    void Awake() override;
    void Start() override;
    platform::Routine StartAsync() override;
    void Update() override;

    void loadBGM(const std::string& name);
    void loadSE(const std::string& name);
    bool isLoaded(const std::string& name) const;

    // Starts the music; true when it started or waits for its clip, false for "" or the
    // music already playing (which goes on undisturbed).
    bool playBGM(const std::string& name);
    void playFadeBGM(const std::string& name, double seconds);
    void stopBGM();
    void stopFadeBGM(double seconds);
    void rePlayBGM();
    // Ignored outside 0–1.
    void SetBGMClip(float factor);

    // Requests an effect: played `loop_count` times (0: its default, once unless set).
    void playSE(const std::string& name, int loop_count = 0);
    void stopSE(const std::string& name);
    void stopSEAll();

    void MuteOn();
    void MuteOff();
    // MuteOff from any thread (the ad network calls back on its own): it runs on the frame
    // thread, in the next frame's work queue.
    static void PostMuteOff();

    void setDefaultVolumeSE(const std::string& name, float volume);
    void setDefaultVolumeBGM(const std::string& name, float volume);
    void setDefaultLoopCountSE(const std::string& name, int count);

    // What tests and play scripts look at.
    const SoundChannel& Music() const { return bgmSource; }
    const SoundChannel& Effect(int index) const { return seSources[static_cast<std::size_t>(index)]; }
    const std::deque<std::string>& Requests() const { return seRequestQueue; }
    bool IsPaused() const { return isPause; }
    bool FadeInRunning() const { return IsFadePlaying; }
    bool FadeOutRunning() const { return IsFadeStopping; }

private:
    enum class Kind { Music, Effects };

    void Load(const std::string& name, Kind kind);
    platform::Routine LoadRoutine(std::string name, Kind kind);
    void Register(const std::vector<std::string>& clips, Kind kind);
    platform::Routine WaitForBGM(std::string name);
    void CancelWaitForBGM();
    void RebuildVolumeFactors();
    void UpdateMusic();
    void UpdateEffects();
    void StartQueuedEffect();
    void Resume();
    float Factor(const std::string& clip) const;

    std::map<std::string, float> normalizeDic;
    std::map<std::string, int> loopCountSettingDic;
    std::map<std::string, int> countDic;
    // The repeat count asked for by the latest request of each queued name.
    std::map<std::string, int> requestedLoops;
    SoundChannel bgmSource{0, "BGM", true};
    std::array<SoundChannel, SE_CHANNEL_NUM> seSources;
    std::deque<std::string> seRequestQueue;
    bool isAwaken = false;
    std::string lastBgm;
    std::vector<std::string> loadingAssetBundleList;
    std::vector<std::string> loadedAssetBundleList;
    std::vector<std::string> seClips;
    std::vector<std::string> bgmClips;
    std::set<std::string, std::less<>> seDic;
    std::set<std::string, std::less<>> bgmDic;
    bool IsFadePlaying = false;
    bool IsFadeStopping = false;
    double FadeOutSeconds = 1.0;
    double FadeDeltaTime = 0;
    int bgmIndex = 0;
    int seIndex = 0;
    float bgmClipVol = 1.0f;
    bool isPause = false;
    std::vector<SoundChannel*> pauseList;
    bool _fukkiAction = false;
    platform::RoutineHandle bgmWait;

    static std::array<SoundChannel, SE_CHANNEL_NUM> MakeEffectChannels();
};

}  // namespace hoshi
