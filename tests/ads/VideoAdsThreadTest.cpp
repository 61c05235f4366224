#include "ads/VideoAds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

#include "ads/AdFixture.h"

namespace hoshi::test {
namespace {

using platform::AdCallbackThread;

class VideoAdsThreadTest : public AdFixture {};

// The reward and the close arriving at the same moment on two threads: exactly one of them
// reports SUCESS, every time.
TEST_F(VideoAdsThreadTest, ARewardAndACloseAtOnceOnTwoThreadsReportExactlyOneSuccess) {
    VideoAds& ads = Made();
    std::atomic<int> successes{0};
    auto listener = ads.onRewardHandler.Add([&](VideoAdsPort&, REWARD_RESULT r) {
        if (r == REWARD_RESULT::SUCESS) ++successes;
    });
    for (int round = 0; round < 200; ++round) {
        ads.rewardState.store(0);
        std::latch go(1);
        std::thread reward([&] {
            go.wait();
            network.Rewarded.OnAdReceivedRewardEvent.Raise(kReward, "hint", 1);
        });
        std::thread hidden([&] {
            go.wait();
            network.Rewarded.OnAdHiddenEvent.Raise(kReward);
        });
        go.count_down();
        reward.join();
        hidden.join();
        Frames(1);
        ASSERT_EQ(successes.load(), round + 1) << "round " << round;
    }
}

// Callbacks from the network's worker thread while listeners come and go on the frame thread.
TEST_F(VideoAdsThreadTest, WorkerThreadCallbacksWhileListenersComeAndGo) {
    network.SetCallbackThread(AdCallbackThread::Worker);
    VideoAds& ads = Made();
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread sdk([&] {
        while (!stop) {
            ++rounds;
            network.Rewarded.OnAdReceivedRewardEvent.Raise(kReward, "hint", 1);
            network.Rewarded.OnAdHiddenEvent.Raise(kReward);
            network.Rewarded.OnAdDisplayFailedEvent.Raise(kReward, platform::AdNetwork::kDisplayFailed);
            network.Interstitial.OnAdHiddenEvent.Raise(kInter);
            network.Interstitial.OnAdLoadFailedEvent.Raise(kInter, platform::AdNetwork::kNoFill);
        }
    });
    std::atomic<int> heard{0};
    // A loaded machine may not run the worker for a while: the frames go on until it has
    // been heard from (or a generous bound passes), not for a fixed count alone.
    while (rounds == 0) std::this_thread::yield();
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int i = 0; i < 100 || (heard < 20 && std::chrono::steady_clock::now() < give_up); ++i) {
        auto a = ads.onRewardHandler.Add([&](VideoAdsPort&, REWARD_RESULT) { ++heard; });
        auto b = ads.onInterstitialHandler.Add([&](VideoAdsPort&, INTERSTITIAL_RESULT) { ++heard; });
        Frames(1);
        a.Reset();
        if (i % 3 == 0) ads.RewardShow();
    }
    stop = true;
    sdk.join();
    Frames(2);
    EXPECT_GT(heard.load(), 0);
}

// The whole path on the worker: a shown video's reward reaches a listener once, on the frame.
TEST_F(VideoAdsThreadTest, AVideoWatchedWithWorkerThreadCallbacksPaysOnce) {
    network.SetCallbackThread(AdCallbackThread::Worker);
    VideoAds& ads = Made();
    std::atomic<int> successes{0};
    auto listener = ads.onRewardHandler.Add([&](VideoAdsPort&, REWARD_RESULT r) {
        if (r == REWARD_RESULT::SUCESS) ++successes;
    });
    for (int frame = 0; frame < 100 && !ads.isAvailable_Reward(); ++frame) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(ads.isAvailable_Reward());
    ads.RewardShow();
    for (int frame = 0; frame < 200 && successes == 0; ++frame) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frames(3);
    EXPECT_EQ(successes.load(), 1);
}

}  // namespace
}  // namespace hoshi::test
