#include <gtest/gtest.h>

#include "engine/frame/PointManager.h"
#include "engine/ports/AdBannerPort.h"
#include "engine/ports/AdDataUtilityPort.h"
#include "engine/ports/AdUtilityPort.h"
#include "engine/ports/DataTransmissionPort.h"
#include "engine/ports/HintTextPort.h"
#include "engine/ports/VideoAdsPort.h"
#include "FakeServices.h"
#include "StageFixture.h"
#include "support/ScopedPort.h"

namespace hoshi::test {
namespace {

using namespace platform;

class PortsTest : public StageFixture {};

// A build without adverts or telemetry: nothing to show, banners logged, reports end at once.
TEST_F(PortsTest, StandInsAnswerForAMissingService) {
    EXPECT_FALSE(VideoAdsPort::Current().isAvailable_Interstitial());
    EXPECT_FALSE(VideoAdsPort::Current().isAvailable_Reward());
    EXPECT_FALSE(AdUtilityPort::Current().IsAd());
    AdBannerPort::Current().BannerShow();
    AdBannerPort::Current().RectBannerHide();
    EXPECT_TRUE(log.Contains("banner BannerShow (no adverts in this build)"));
    EXPECT_TRUE(log.Contains("banner RectBannerHide (no adverts in this build)"));

    SceneObject* holder = Make("Holder");
    auto* texts = holder->AddComponent<NoHintTexts>();
    EXPECT_EQ(texts->GetData("hint02"), "None");
    std::vector<PostData> records;
    records.push_back({"clearstage", 3});
    // A routine needs a component to run on, and the PointManager is added for that. No frame is
    // stepped before Done() is read, so the report must end within its first run.
    RoutineHandle report = holder->AddComponent<PointManager>()->StartRoutine(
        DataTransmissionPort::Current().LogToServer(std::move(records)));
    EXPECT_TRUE(report.Done());
    EXPECT_TRUE(log.Contains("report not sent (no telemetry in this build): clearstage=3"));
    RoutineHandle refresh = texts->StartRoutine(AdDataUtilityPort::Current().IDataDeserialize());
    EXPECT_TRUE(refresh.Done());
    // Init too must end without waiting for a frame, so a caller that waits on it is not held up.
    RoutineHandle hints = texts->StartRoutine(texts->Init(3, {"hint01"}));
    EXPECT_TRUE(hints.Done());
}

TEST_F(PortsTest, AnInstalledServiceReplacesTheStandInUntilItGoes) {
    FakeBanners banners;
    // Declared after the banners, so it is destroyed before them and the port is not left pointing
    // at a dead object.
    const ScopedPort<AdBannerPort> installed(&banners);
    AdBannerPort::Current().BannerShow();
    EXPECT_EQ(banners.calls, (std::vector<std::string>{"BannerShow"}));
    FakeBanners other;
    // Uninstall compares the pointer it is given with the installed one, so a service on its way
    // out cannot remove another that took its place.
    AdBannerPort::Uninstall(&other);
    EXPECT_EQ(&AdBannerPort::Current(), &banners) << "only the installed one uninstalls";
    AdBannerPort::Uninstall(&banners);
    EXPECT_EQ(&AdBannerPort::Current(), &AdBannerPort::StandIn());
}

// Until the ad network exists, a play script makes the stand-in's rewarded video available and
// says how its show ends; back to none afterwards.
TEST_F(PortsTest, TheVideoStandInGrantsWhatTheScriptAsksFor) {
    using Show = VideoAdsPort::StandInShow;
    VideoAdsPort& ads = VideoAdsPort::StandIn();
    std::vector<std::string> heard;
    // Keeps the results in the order they are raised, so each case can compare the whole list,
    // including an empty one.
    auto listener = ads.onRewardHandler.Add([&](VideoAdsPort&, REWARD_RESULT r) { heard.push_back(ResultName(r)); });
    EXPECT_FALSE(ads.isAvailable_Reward());
    ads.RewardShow();
    EXPECT_TRUE(heard.empty()) << "nothing to show, nothing reported";
    // Closing the video early raises no result, so that case expects an empty list; a reward and a
    // failure each raise exactly one.
    const std::pair<Show, std::vector<std::string>> cases[] = {
        {Show::Reward, {"SUCESS"}}, {Show::Close, {}}, {Show::Fail, {"FAILED"}}};
    for (const auto& [show, expected] : cases) {
        // Cleared in each round, or results of the case before would be counted again.
        heard.clear();
        VideoAdsPort::ScriptStandIn(true, show);
        EXPECT_TRUE(ads.isAvailable_Reward());
        ads.RewardShow();
        EXPECT_EQ(heard, expected);
    }
    // With the first argument false, the kind of show asked for does not matter: no video is
    // available.
    VideoAdsPort::ScriptStandIn(false, Show::Reward);
    EXPECT_FALSE(ads.isAvailable_Reward());
    EXPECT_FALSE(ads.isAvailable_Interstitial());
}

}  // namespace
}  // namespace hoshi::test
