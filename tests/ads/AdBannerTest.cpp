#include "ads/AdBanner.h"

#include <gtest/gtest.h>

#include "ads/AdFixture.h"
#include "net/MainController.h"

namespace hoshi::test {
namespace {

class AdBannerTest : public AdFixture {
protected:
    ~AdBannerTest() override { MainController::APPLY_CHECK = false; }
    AdBanner& Made() {
        AdBanner& banner = AdBanner::Create();
        Frames(1);
        return banner;
    }
};

TEST_F(AdBannerTest, BothPlacementsExistFromTheFirstFrameTheBottomOneHiddenAndAdaptive) {
    AdBanner& banner = Made();
    EXPECT_EQ(&AdBannerPort::Current(), &banner);
    EXPECT_FALSE(network.PlacementShown(banner.bannerAdUnitId));
    EXPECT_EQ(network.PlacementParameter(banner.bannerAdUnitId, "adaptive_banner"), "true");
    EXPECT_TRUE(log.Contains("バナー初期化"));
    EXPECT_TRUE(log.Contains("mrec init"));
    banner.BannerShow();
    banner.RectBannerShow();
    EXPECT_TRUE(network.PlacementShown(banner.bannerAdUnitId));
    EXPECT_TRUE(network.PlacementShown(banner.mrec_bannerAdUnitId));
}

TEST_F(AdBannerTest, ReviewModeSuppressesShowsOnlyAndHidesStillHide) {
    AdBanner& banner = Made();
    banner.BannerShow();
    banner.RectBannerShow();
    MainController::APPLY_CHECK = true;
    banner.BannerHide();
    banner.RectBannerHide();
    EXPECT_FALSE(network.PlacementShown(banner.bannerAdUnitId));
    EXPECT_FALSE(network.PlacementShown(banner.mrec_bannerAdUnitId));
    log.Clear();
    banner.BannerShow();
    banner.RectBannerShow();
    EXPECT_FALSE(network.PlacementShown(banner.bannerAdUnitId));
    EXPECT_FALSE(network.PlacementShown(banner.mrec_bannerAdUnitId));
    EXPECT_TRUE(log.Contains("バナー表示")) << "the show is still logged";
    EXPECT_TRUE(log.Contains("レクタングルバナー表示"));
}

// Drawn only when asked for: the frame's layout leaves them no room yet.
TEST_F(AdBannerTest, ShownPlacementsAreDrawnOnlyWhenAskedFor) {
    AdBanner& banner = Made();
    banner.BannerShow();
    banner.RectBannerShow();
    Frames(1);
    EXPECT_TRUE(network.PlacementShown(banner.bannerAdUnitId));
    for (const char* path : {"AdNetwork/Banner", "AdNetwork/Rectangle"}) {
        platform::SceneObject* placement = engine.Scenes().FindPath(path);
        EXPECT_FALSE(placement && placement->ActiveInHierarchy()) << path;
    }
}

TEST_F(AdBannerTest, ShownPlacementsAreDrawnAtTheirEdges) {
    network.SetDrawBanners(true);
    AdBanner& banner = Made();
    banner.BannerShow();
    banner.RectBannerShow();
    Frames(1);
    platform::SceneObject* bottom = engine.Scenes().FindPath("AdNetwork/Banner");
    platform::SceneObject* top = engine.Scenes().FindPath("AdNetwork/Rectangle");
    ASSERT_TRUE(bottom && top);
    EXPECT_TRUE(bottom->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(bottom->WorldPosition().y, -568 + 50);
    EXPECT_FLOAT_EQ(top->WorldPosition().y, 568 - 250);
    banner.BannerHide();
    Frames(1);
    EXPECT_FALSE(bottom->ActiveInHierarchy());
}

}  // namespace
}  // namespace hoshi::test
