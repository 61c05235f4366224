/*
 * Checks banner placements through the simulated ad network: their state and parameters, their log
 * lines, the taps they take and where they are drawn. Made creates the banner and steps one frame;
 * tests that look at drawing or taps step another after a show or hide, so the scene has caught up
 * before they look.
 */
#include "ads/AdBanner.h"

#include <gtest/gtest.h>

#include "ads/AdFixture.h"
#include "app/PlayDriver.h"
#include "net/MainController.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandler.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/ui/Widget.h"

namespace hoshi::test {
namespace {

class AdBannerTest : public AdFixture {
protected:
    // APPLY_CHECK is static and outlives the test, so it is reset here, where it also happens
    // after a failed assertion.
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
    // Switched on only after both placements are shown, so that the hides below have something to
    // hide.
    MainController::APPLY_CHECK = true;
    banner.BannerHide();
    banner.RectBannerHide();
    EXPECT_FALSE(network.PlacementShown(banner.bannerAdUnitId));
    EXPECT_FALSE(network.PlacementShown(banner.mrec_bannerAdUnitId));
    // Without this, the lines of the first two shows would satisfy the log checks below.
    log.Clear();
    banner.BannerShow();
    banner.RectBannerShow();
    EXPECT_FALSE(network.PlacementShown(banner.bannerAdUnitId));
    EXPECT_FALSE(network.PlacementShown(banner.mrec_bannerAdUnitId));
    EXPECT_TRUE(log.Contains("バナー表示")) << "the show is still logged";
    EXPECT_TRUE(log.Contains("レクタングルバナー表示"));
}

// What lies under a placement: a button of the game's own, counting its clicks.
struct Behind : platform::Component, platform::PointerHandler {
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

// A drawn banner takes the taps that land on it, and logs them; nothing behind it hears one.
// Hidden, it lets them through again.
TEST_F(AdBannerTest, ADrawnBannerTakesTheTapsOnIt) {
    platform::Input input;
    engine.AddSystem(&input);
    PlayDriver driver(engine, input);
    AdBanner& banner = Made();
    const struct {
        const char* name;
        platform::Vec2 at;  // a point inside the placement, on the virtual screen
        void (AdBanner::*show)();
        void (AdBanner::*hide)();
        std::string unit;
    } cases[] = {
        {"bottom", {0, -518}, &AdBanner::BannerShow, &AdBanner::BannerHide, banner.bannerAdUnitId},
        {"rectangle", {200, 300}, &AdBanner::RectBannerShow, &AdBanner::RectBannerHide, banner.mrec_bannerAdUnitId},
    };
    // Both buttons stay in the scene, but at (0, -518) and (200, 300) with size 100 x 60 they
    // don't overlap, so each tap concerns one of them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SceneObject* button = engine.Scenes().CreateObject(std::string("Button ") + c.name);
        button->SetLayer("UI");
        button->position = {c.at.x, c.at.y, 0};
        button->size = {100, 60};
        // Even at depth 500 the button must lose the tap to the drawn banner.
        button->AddComponent<platform::Widget>()->depth = 500;
        button->AddComponent<platform::BoxCollider2D>();
        auto* behind = button->AddComponent<Behind>();
        (banner.*c.show)();
        Frames(1);
        log.Clear();
        ASSERT_TRUE(driver.TapAt(c.at));
        EXPECT_TRUE(log.Contains("ad network: banner " + c.unit + " tapped"));
        EXPECT_EQ(behind->clicks, 0) << "the button behind the banner heard the tap";
        (banner.*c.hide)();
        Frames(1);
        // Drops the first tap's line, which would make the check for no "tapped" fail.
        log.Clear();
        ASSERT_TRUE(driver.TapAt(c.at));
        EXPECT_FALSE(log.Contains("tapped"));
        // The count is kept from the first tap, so 1 means that tap was held back and this one
        // arrived once.
        EXPECT_EQ(behind->clicks, 1);
    }
    // The input is a local and dies before the fixture's engine, which must not keep stepping it.
    engine.RemoveSystem(&input);
}

TEST_F(AdBannerTest, ShownPlacementsAreDrawnAtTheirEdges) {
    AdBanner& banner = Made();
    banner.BannerShow();
    banner.RectBannerShow();
    Frames(1);
    platform::SceneObject* bottom = engine.Scenes().FindPath("AdNetwork/Banner");
    platform::SceneObject* top = engine.Scenes().FindPath("AdNetwork/Rectangle");
    ASSERT_TRUE(bottom && top);
    EXPECT_TRUE(bottom->ActiveInHierarchy());
    // That is -518, the same height the tap test uses for the bottom banner; the rectangle below
    // stands at 318.
    EXPECT_FLOAT_EQ(bottom->WorldPosition().y, -568 + 50);
    EXPECT_FLOAT_EQ(top->WorldPosition().y, 568 - 250);
    banner.BannerHide();
    Frames(1);
    EXPECT_FALSE(bottom->ActiveInHierarchy());
}

}  // namespace
}  // namespace hoshi::test
