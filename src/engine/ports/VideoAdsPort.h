#pragma once
#include "core/Signal.h"
#include "engine/ports/ServicePort.h"

namespace hoshi {

enum class INTERSTITIAL_RESULT { CLOSE = 0, FAILED = 1 };
enum class REWARD_RESULT { SUCESS = 0, STOP = 1, FAILED = 2 };

// "CLOSE", "FAILED"; "SUCESS", "STOP", "FAILED".
const char* ResultName(INTERSTITIAL_RESULT result);
const char* ResultName(REWARD_RESULT result);

// Video adverts as the stage frame, the hint panel and the fades see them.
//
// "Available" means a loaded advert can be shown now. A shown interstitial ends with exactly
// one CLOSE or FAILED. A shown rewarded advert reports SUCESS once when the reward was earned
// and the view closed, FAILED when the view failed to display, and nothing when it was closed
// without reward. Listeners may be called off the frame thread; one that touches scene
// objects posts that work to the frame first. Each listener removes itself as its first act.
class VideoAdsPort : public ServicePort<VideoAdsPort> {
public:
    virtual ~VideoAdsPort() = default;

    virtual bool isAvailable_Interstitial() = 0;
    virtual void InterstitialShow() = 0;
    virtual bool isAvailable_Reward() = 0;
    virtual void RewardShow() = 0;

    Signal<VideoAdsPort&, INTERSTITIAL_RESULT> onInterstitialHandler;
    Signal<VideoAdsPort&, REWARD_RESULT> onRewardHandler;

    // A build without adverts: no interstitial is ever available, and by default no rewarded
    // video either. Until the ad network exists, a play script can make the stand-in's
    // rewarded video available (`ads rewarded fill|nofill|reward|close|fail`): its show then
    // reports SUCESS (reward), nothing (close: closed before the reward) or FAILED (fail) at
    // once, on the calling thread. Frame thread only.
    static VideoAdsPort& StandIn();
    enum class StandInShow { Reward, Close, Fail };
    static void ScriptStandIn(bool rewarded_available, StandInShow show);
};

}  // namespace hoshi
