#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/VideoAds.h"
#include "platform/ads/AdNetwork.h"
#include "platform/frame/Engine.h"
#include "platform/frame/FrameQueue.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"

namespace hoshi::test {

// An engine with the simulated ad network as one of its systems (callbacks in the frame, loads
// answered after 0.1 s) and the ad unit ids set; frames are 0.1 s. The video controller is
// made by Made(), as the ad start-up makes it.
class AdFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 0.1;
    static inline const std::string kReward = "00000000000000a2";
    static inline const std::string kInter = "00000000000000a4";

    AdFixture() {
        platform::Settings::Set("ads.units.android_reward", kReward);
        platform::Settings::Set("ads.units.android_interstitial", kInter);
        platform::Settings::Set("ads.units.android_banner", "00000000000000a6");
        platform::Settings::Set("ads.units.android_mrec", "00000000000000a8");
        platform::FrameQueue::Process().Clear();
        for (auto kind : {platform::AdKind::Rewarded, platform::AdKind::Interstitial}) {
            platform::AdVideoBehaviour b = network.Behaviour(kind);
            b.load_delay = 0.1;
            b.seconds = 1;
            network.SetBehaviour(kind, b);
        }
        engine.AddSystem(&network);
    }
    ~AdFixture() override {
        engine.Scenes().TearDownAll();
        engine.RemoveSystem(&network);
        platform::FrameQueue::Process().Clear();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kStep);
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kStep + 0.5)); }

    VideoAds& Made() {
        VideoAds& ads = VideoAds::Create();
        Frames(1);
        return ads;
    }

    // What the rewarded listeners heard, in order.
    std::vector<REWARD_RESULT> rewards;
    std::vector<INTERSTITIAL_RESULT> interstitials;
    Signal<VideoAdsPort&, REWARD_RESULT>::Connection Hear(VideoAds& ads) {
        return ads.onRewardHandler.Add([this](VideoAdsPort&, REWARD_RESULT r) { rewards.push_back(r); });
    }
    int Count(REWARD_RESULT r) const { return static_cast<int>(std::count(rewards.begin(), rewards.end(), r)); }

    platform::CaptureSink log;
    platform::AdNetwork network;
    platform::Engine engine;
};

}  // namespace hoshi::test
