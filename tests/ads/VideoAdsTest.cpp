/*
 * Drives the video ad controller against a scripted ad network and checks which results its
 * subscribers hear. A test builds the controller with Made() and subscribes, then either raises
 * the network's events by hand or calls a show method and lets time pass with Frames or Seconds.
 * Results gather in the rewards and interstitials vectors, which are read only after frames have
 * run, because a report can be posted for a later frame. The network's script for an ad kind
 * decides how its loads and shows end.
 */
#include "ads/VideoAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdFixture.h"

namespace hoshi::test {
namespace {

using platform::AdKind;

class VideoAdsTest : public AdFixture {};

// What the network reports after a show, in the order it reports it.
struct RewardCase {
    const char* name;
    std::vector<std::string> events;  // "reward", "hidden", "failed"
    // Counts of SUCESS and FAILED expected once the frames have run; both are 0 when the events
    // settle nothing, as with a close and no reward.
    int successes;
    int failures;
};

TEST_F(VideoAdsTest, TheRewardAndTheCloseInEitherOrderReportOneSuccessAndACloseAloneNothing) {
    const RewardCase cases[] = {
        {"reward, then hidden", {"reward", "hidden"}, 1, 0},
        {"hidden, then reward", {"hidden", "reward"}, 1, 0},
        {"closed without reward", {"hidden"}, 0, 0},
        {"reward, not yet closed", {"reward"}, 0, 0},
        {"display failed, then the close and a late reward", {"failed", "hidden", "reward"}, 0, 1},
    };
    VideoAds& ads = Made();
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        rewards.clear();
        // The subscription must end with each pass of the loop. A handle kept from the previous
        // case would record each result twice and break the count of 1.
        auto listener = Hear(ads);
        // The cases share one controller, so without this store the half-finished state of
        // "reward, not yet closed" would leak into the case after it.
        ads.rewardState.store(0);  // what a show starts with
        for (const std::string& e : c.events) {
            if (e == "reward") network.Rewarded.OnAdReceivedRewardEvent.Raise(kReward, "hint", 1);
            if (e == "hidden") network.Rewarded.OnAdHiddenEvent.Raise(kReward);
            if (e == "failed") network.Rewarded.OnAdDisplayFailedEvent.Raise(kReward, platform::AdNetwork::kDisplayFailed);
        }
        Frames(3);
        EXPECT_EQ(Count(REWARD_RESULT::SUCESS), c.successes);
        EXPECT_EQ(Count(REWARD_RESULT::FAILED), c.failures);
    }
}

TEST_F(VideoAdsTest, AWatchedVideoOnTheNetworkPaysOnceAndTheNextIsLoaded) {
    VideoAds& ads = Made();
    auto listener = Hear(ads);
    Seconds(0.5);
    ASSERT_TRUE(ads.isAvailable_Reward());
    ads.RewardShow();
    EXPECT_EQ(network.Showing(), AdKind::Rewarded);
    EXPECT_EQ(ads.isRewardStat.load(), REWARD_PLAY_STAT::PLAYING);
    // Long enough for the whole video and its close. The next check compares the full vector, so a
    // second report would fail it as well as a wrong one.
    Seconds(1.5);
    EXPECT_EQ(rewards, std::vector<REWARD_RESULT>{REWARD_RESULT::SUCESS});
    EXPECT_EQ(ads.isRewardStat.load(), REWARD_PLAY_STAT::STOP);
    Seconds(0.5);
    EXPECT_TRUE(ads.isAvailable_Reward()) << "the hidden view asks for the next advert";
}

TEST_F(VideoAdsTest, ClosingTheVideoEarlyWithItsButtonPaysNothing) {
    VideoAds& ads = Made();
    auto listener = Hear(ads);
    Seconds(0.5);
    ads.RewardShow();
    Frames(2);
    network.CloseVideo();
    // Longer than the 1.5 s in which a full video pays in the test above, so a reward that came
    // late would still be caught.
    Seconds(2);
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(network.Showing());
}

TEST_F(VideoAdsTest, SixFailedLoadsRestTenSecondsThenFiveMoreReloadsAreMade) {
    network.Script(AdKind::Rewarded, "nofill");
    Made();
    const std::string failed = "rewarded " + kReward + " found no fill";
    double rest_began = -1;
    double t = 0;
    while (rest_began < 0 && t < 10) {
        // Stepping one frame at a time finds the start of the rest to within a frame, which the
        // 9.5 s check below relies on.
        Frames(1);
        t += kStep;
        if (log.Contains("読み込み停止します")) rest_began = t;
    }
    ASSERT_GE(rest_began, 0) << "no rest after the failures";
    EXPECT_EQ(log.Count(failed), 6) << "the first load and five reloads";
    Seconds(9.5);
    EXPECT_EQ(log.Count(failed), 6) << "nothing is asked for during the rest";
    // This makes 14.5 s since the rest began: past its 10 s end, with time left for five reloads,
    // so 6 + 5 = 11 failures.
    Seconds(5);
    EXPECT_TRUE(log.Contains("読み込み停止から10秒経過"));
    EXPECT_EQ(log.Count(failed), 11) << "a new cycle of five reloads";
    EXPECT_EQ(log.Count("リワード広告の読み込み　リトライが5回を超えたので読み込み停止します。"), 2);
}

TEST_F(VideoAdsTest, ALoadThatSucceedsAfterFailuresStartsTheCountAgain) {
    network.Script(AdKind::Rewarded, "nofill");
    VideoAds& ads = Made();
    Seconds(0.8);
    // Shows that the count had moved; otherwise the final 0 would prove nothing about the reset.
    ASSERT_GT(ads.retrycnt.load(), 0);
    network.Script(AdKind::Rewarded, "fill");
    Seconds(1);
    EXPECT_TRUE(ads.isAvailable_Reward());
    EXPECT_EQ(ads.retrycnt.load(), 0);
}

TEST_F(VideoAdsTest, AnInterstitialLoadFailureReachesASubscriberAsFailed) {
    network.Script(AdKind::Interstitial, "nofill");
    VideoAds& ads = Made();
    auto listener =
        ads.onInterstitialHandler.Add([this](VideoAdsPort&, INTERSTITIAL_RESULT r) { interstitials.push_back(r); });
    Seconds(0.3);
    ASSERT_FALSE(interstitials.empty());
    // Only the first entry is compared, since repeated loads may add further failures within the
    // 0.3 s.
    EXPECT_EQ(interstitials.front(), INTERSTITIAL_RESULT::FAILED);
    EXPECT_FALSE(ads.isAvailable_Interstitial());
}

TEST_F(VideoAdsTest, AShownInterstitialReportsOneCloseAndADisplayFailureOneFailed) {
    VideoAds& ads = Made();
    auto listener =
        ads.onInterstitialHandler.Add([this](VideoAdsPort&, INTERSTITIAL_RESULT r) { interstitials.push_back(r); });
    Seconds(0.5);
    ASSERT_TRUE(ads.isAvailable_Interstitial());
    ads.InterstitialShow();
    Seconds(1.5);
    EXPECT_EQ(interstitials, std::vector<INTERSTITIAL_RESULT>{INTERSTITIAL_RESULT::CLOSE});
    // "fail" acts on the show, not on the load: the next interstitial still becomes available and
    // fails only when displayed.
    network.Script(AdKind::Interstitial, "fail");
    Seconds(0.5);
    ASSERT_TRUE(ads.isAvailable_Interstitial()) << "the close asked for the next one";
    interstitials.clear();
    ads.InterstitialShow();
    Frames(3);
    EXPECT_EQ(interstitials, std::vector<INTERSTITIAL_RESULT>{INTERSTITIAL_RESULT::FAILED});
}

TEST_F(VideoAdsTest, RepeatedDisplayFailuresDoNotAddHandlersAndEachReportsFailedOnce) {
    VideoAds& ads = Made();
    auto listener = Hear(ads);
    network.Script(AdKind::Rewarded, "fail");
    for (int show = 0; show < 3; ++show) {
        // Each failed show uses up its advert, so every turn waits for a fresh one to load.
        Seconds(0.5);
        ASSERT_TRUE(ads.isAvailable_Reward()) << "show " << show;
        ads.RewardShow();
        Frames(2);
    }
    EXPECT_EQ(Count(REWARD_RESULT::FAILED), 3) << "one FAILED a failure, at once";
    // One handler per event after three shows. Subscribing again on each show would raise these
    // counts and multiply the reports.
    EXPECT_EQ(network.Rewarded.OnAdHiddenEvent.Count(), 1u);
    EXPECT_EQ(network.Rewarded.OnAdReceivedRewardEvent.Count(), 1u);
    EXPECT_EQ(network.Rewarded.OnAdDisplayFailedEvent.Count(), 1u);

    network.Script(AdKind::Rewarded, "reward");
    Seconds(0.5);
    ASSERT_TRUE(ads.isAvailable_Reward());
    ads.RewardShow();
    Seconds(1.5);
    EXPECT_EQ(Count(REWARD_RESULT::SUCESS), 1);
    // Three failed displays and one rewarded video make four dispatches.
    EXPECT_EQ(log.Count("dispatchRewardEvent 呼ばれた"), 4);
}

TEST_F(VideoAdsTest, PostedWorkCarriesTheResultItWasPostedWith) {
    VideoAds& ads = Made();
    auto listener = Hear(ads);
    ads.RewardShow();
    network.Rewarded.OnAdReceivedRewardEvent.Raise(kReward, "hint", 1);
    network.Rewarded.OnAdHiddenEvent.Raise(kReward);
    // Before the posted report runs, a display failure changes the controller's result.
    network.Rewarded.OnAdDisplayFailedEvent.Raise(kReward, platform::AdNetwork::kDisplayFailed);
    // The success was settled before the failure was raised, so it must still arrive as SUCESS,
    // even though FAILED is heard first.
    Frames(2);
    EXPECT_EQ(rewards, (std::vector<REWARD_RESULT>{REWARD_RESULT::FAILED, REWARD_RESULT::SUCESS}));
}

TEST_F(VideoAdsTest, TheControllerIsTheVideoPortWhileItLives) {
    VideoAds& ads = Made();
    EXPECT_EQ(&VideoAdsPort::Current(), &ads);
    EXPECT_EQ(&VideoAds::Create(), &ads) << "one controller";
    EXPECT_TRUE(log.Contains("動画初期化"));
    engine.Scenes().TearDownAll();
    EXPECT_EQ(&VideoAdsPort::Current(), &VideoAdsPort::StandIn());
}

}  // namespace
}  // namespace hoshi::test
