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
    return "FAILED";
}

namespace {

class NoVideoAds : public VideoAdsPort {
public:
    bool isAvailable_Interstitial() override { return false; }
    void InterstitialShow() override {}
    bool isAvailable_Reward() override { return false; }
    void RewardShow() override {}
};

}  // namespace

VideoAdsPort& VideoAdsPort::StandIn() {
    static NoVideoAds none;
    return none;
}

}  // namespace hoshi
