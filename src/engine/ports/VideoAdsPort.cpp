#include "engine/ports/VideoAdsPort.h"

namespace hoshi {

const char* ResultName(INTERSTITIAL_RESULT result) {
    return result == INTERSTITIAL_RESULT::CLOSE ? "CLOSE" : "FAILED";
}

const char* ResultName(REWARD_RESULT result) {
    switch (result) {
        case REWARD_RESULT::SUCESS: return "SUCESS";
        case REWARD_RESULT::STOP: return "STOP";
        case REWARD_RESULT::FAILED: break;
    }
    // Reached for FAILED and for a value outside the enum.
    return "FAILED";
}

namespace {

class NoVideoAds : public VideoAdsPort {
public:
    bool rewarded_available = false;
    StandInShow show = StandInShow::Reward;

    bool isAvailable_Interstitial() override { return false; }
    void InterstitialShow() override {}
    bool isAvailable_Reward() override { return rewarded_available; }
    void RewardShow() override {
        // Without a scripted advert no listener is called. Showing does not use the advert up: it
        // stays available until the next ScriptStandIn.
        if (!rewarded_available) return;
        if (show == StandInShow::Reward) onRewardHandler.Raise(*this, REWARD_RESULT::SUCESS);
        if (show == StandInShow::Fail) onRewardHandler.Raise(*this, REWARD_RESULT::FAILED);
    }
};

NoVideoAds& None() {
    static NoVideoAds none;
    return none;
}

}  // namespace

VideoAdsPort& VideoAdsPort::StandIn() { return None(); }

void VideoAdsPort::ScriptStandIn(bool rewarded_available, StandInShow show) {
    None().rewarded_available = rewarded_available;
    None().show = show;
}

}  // namespace hoshi
