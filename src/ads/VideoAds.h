#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/ports/VideoAdsPort.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"

namespace hoshi::platform {
class AdNetwork;
}

namespace hoshi {

enum class REWARD_PLAY_STAT { PLAYING = 0, STOP = 1 };

// The process-wide controller of video adverts on the ad network: keeps one rewarded and one
// interstitial advert loaded, retries failed loads, and reports each shown advert's outcome
// to the port's listeners. It is the video-ads port while it lives.
//
// Made by the ad start-up once the network reports that it is initialised (Create); it
// survives scene loads and is never destroyed.
//
// Threads: the network may call back on its own thread. A callback records its result at
// once and posts loads, retries and listener calls to the frame's work queue, each carrying
// the result it was posted with; a rewarded advert that fails to display is reported to the
// listeners at once, on the network's thread. The reward and the close of a rewarded view may
// arrive in either order and at the same moment: one atomic decide-and-clear step lets
// exactly one of them report SUCESS.
//
// Load retries: after a failed load the advert is requested again at once, up to five times;
// when the fifth reload fails too, the controller rests 10 seconds and starts a new cycle. A
// rewarded load that succeeds resets the count; the interstitial count is reset only by the
// rest.
class VideoAds : public Singleton<VideoAds>, public VideoAdsPort {
public:
    // The reward state, as bits of one atomic word.
    enum RewardFlag : std::uint8_t { kReward = 1, kClose = 2, kFailed = 4 };
    static constexpr int kRetryLimit = 4;
    static constexpr float kRestSeconds = 10;

    std::string adUnitId;
    std::string Inter_adUnitId;
    std::atomic<REWARD_RESULT> isRewardComplete{REWARD_RESULT::FAILED};
    std::atomic<REWARD_PLAY_STAT> isRewardStat{REWARD_PLAY_STAT::STOP};
    std::atomic<INTERSTITIAL_RESULT> isInterstitialComplete{INTERSTITIAL_RESULT::CLOSE};
    std::atomic<std::uint8_t> rewardState{0};
    std::atomic<int> retrycnt{0};
    std::atomic<int> interretrycnt{0};

    // The ad start-up's entry point, once the network is initialised: the controller (made
    // the first time, with its callbacks registered and both loads requested). Frame thread.
    static VideoAds& Create();

    static void Describe(platform::TypeBuilder<VideoAds>& t);
    ~VideoAds() override;

    void Awake() override;
    void Start() override;

    bool isAvailable_Reward() override;
    bool isAvailable_Interstitial() override;
    void RewardShow() override;
    void InterstitialShow() override;

    void VideoAdsInit();
    void VideoRewardInit();
    void InterstitialInit();
    void LoadRewardedAd();
    void LoadInterstitial();
    void RetryReward();
    void RetryInter();
    void dispatchRewardEvent(REWARD_RESULT result);
    void dispatchInterstitialEvent(INTERSTITIAL_RESULT result);

    // The network's callbacks (public so that tests can play a network's order of events).
    void OnRewardedAdLoadedEvent(const std::string& unit);
    void OnRewardedAdLoadFailedEvent(const std::string& unit, int error_code);
    void OnRewardedAdDisplayFailedEvent(const std::string& unit, int error_code);
    void OnRewardedAdDisplayedEvent(const std::string& unit);
    void OnRewardedAdClickedEvent(const std::string& unit);
    void OnRewardedAdHiddenEvent(const std::string& unit);
    void OnRewardedAdReceivedRewardEvent(const std::string& unit, const std::string& label, int amount);
    void OnInterstitialLoadedEvent(const std::string& unit);
    void OnInterstitialLoadFailedEvent(const std::string& unit, int error_code);
    void OnInterstitialDisplayFailedEvent(const std::string& unit, int error_code);
    void OnInterstitialHiddenEvent(const std::string& unit);

private:
    // Sets `flag` in the reward state; when that completes a reward and a close without a
    // failure, clears the state in the same step and returns true.
    bool MeetReward(std::uint8_t flag);
    platform::Routine RewardRest();
    platform::Routine InterRest();
    void RegisterCallbacks();
    void UnregisterCallbacks();

    bool registered_ = false;
    platform::AdNetwork* network_ = nullptr;
    std::vector<std::uint64_t> rewarded_ids_, interstitial_ids_;
};

}  // namespace hoshi
