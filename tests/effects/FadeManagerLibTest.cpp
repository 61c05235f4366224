/*
 * Tests faded scene loads through FadeManagerLib, including the interstitial advert that may be
 * shown on arrival. Arrival builds an engine, replaces the ad ports with fakes and starts a load;
 * each test then steps frames and checks the scene names, the cover and the calls the fakes
 * recorded. While an advert is up, the cover stays until the fake raises a result.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/Registration.h"
#include "effects/FadeManagerLib.h"
#include "engine/FakeServices.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UiSystem.h"
#include "support/ScopedPort.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

using platform::Engine;
using platform::EngineOptions;

// One faded load from the scene `left` into "Arrive", whose StageManager (if any) carries
// `stageno`, with the ad network scripted by the test.
struct Arrival {
    TestContent content;
    Engine engine{EngineOptions{content.DirString()}};
    platform::UiSystem ui;
    FakeVideoAds ads;
    FakeBanners banners;
    // The ports point at the fakes declared above them, and reverse destruction order ends the
    // ports first.
    ScopedPort<VideoAdsPort> ads_port{&ads};
    ScopedPort<AdBannerPort> banner_port{&banners};
    FadeManagerLib* lib = nullptr;

    Arrival(const std::string& left, std::optional<int> stageno, bool available) {
        RegisterAllTypes();
        engine.AddSystem(&ui);
        // Must be set before the load starts at the end of this constructor, since the advert is
        // decided on arrival.
        ads.interstitial_ready = available;
        content.Write("scenes/" + left + ".json", R"({"objects": [{"name": "Here"}]})");
        // With no number the arrival scene gets an object without components, so it has no
        // StageManager at all.
        const std::string stage =
            stageno ? R"(, "components": [{"type": "StageManager", "stageno": )" + std::to_string(*stageno) + "}]" : "";
        content.Write("scenes/Arrive.json", R"({"objects": [{"name": "There")" + stage + "}]}");
        // The scene being left is really loaded, so that the library can record its name as
        // OldScene.
        engine.Scenes().LoadNow(left);
        lib = &FadeManagerLib::Instance();
        lib->StartRoutine(lib->LoadScene("Arrive", 0.5f));
    }
    // The member ui is destroyed before engine, so the engine has to let go of it here.
    ~Arrival() { engine.RemoveSystem(&ui); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
};

TEST(FadeManagerLibTest, InterstitialOnArrivalOnlyInLaterStagesAndNotAfterTheListedScenes) {
    struct Case {
        const char* left;
        std::optional<int> stageno;
        bool available;
        bool shown;
    };
    // Stages 5, 8, 10 and 11 show an advert, while 4 is too early and the step from Stage08 to 9
    // shows none. Leaving Title, Ending or Select suppresses it whatever the stage number, as does
    // an advert that is not ready.
    const Case cases[] = {
        {"Stage04", 5, true, true},         {"Stage04", 8, true, true},
        {"Stage04", 10, true, true},        {"Stage07", 11, true, true},
        {"Stage04", 4, true, false},        {"Stage08", 9, true, false},
        {"Stage04", 5, false, false},       {"Title", 6, true, false},
        {"Ending", 7, true, false},        {"Select", 8, true, false},
        {"Stage04", std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.left << ", stageno "
                                        << (c.stageno ? std::to_string(*c.stageno) : "none") << ", available "
                                        << c.available);
        Arrival a(c.left, c.stageno, c.available);
        // The cover takes 0.5 s or 30 frames, and ten more let the load and the advert decision
        // happen.
        a.Frames(40);
        EXPECT_EQ(a.engine.Scenes().ActiveSceneName(), "Arrive");
        EXPECT_EQ(a.lib->OldScene, c.left);
        EXPECT_EQ(a.lib->NowScene, "Arrive");
        EXPECT_EQ(a.ads.interstitial_shows, c.shown ? 1 : 0);
        // The banner is hidden once on the way, with or without an advert.
        EXPECT_EQ(a.banners.calls, std::vector<std::string>{"BannerHide"});
        a.Frames(70);
        // Without an advert the cover has lifted by now; with one it stays until the result.
        EXPECT_EQ(a.lib->isFading, c.shown);
    }
}

TEST(FadeManagerLibTest, CoverStaysWhileTheAdvertShowsAndLiftsOverOneSecondAfterEitherResult) {
    for (INTERSTITIAL_RESULT result : {INTERSTITIAL_RESULT::CLOSE, INTERSTITIAL_RESULT::FAILED}) {
        SCOPED_TRACE(ResultName(result));
        Arrival a("Stage05", 6, true);
        // Five seconds without a result: the cover stays closed and one handler is still waiting.
        a.Frames(300);
        EXPECT_TRUE(a.lib->isFading);
        EXPECT_FLOAT_EQ(a.lib->fadeAlpha, 1);
        EXPECT_EQ(a.ads.onInterstitialHandler.Count(), 1u);
        a.ads.onInterstitialHandler.Raise(a.ads, result);
        a.Frames(2);
        // The handler is removed after the result; left attached, it would also react to the next
        // advert.
        EXPECT_EQ(a.ads.onInterstitialHandler.Count(), 0u);
        EXPECT_FALSE(a.lib->isInterstitial);
        EXPECT_TRUE(a.lib->isFading);
        a.Frames(60);
        EXPECT_FALSE(a.lib->isFading);
        EXPECT_FLOAT_EQ(a.lib->fadeAlpha, 0);
    }
}

TEST(FadeManagerLibTest, ZeroIntervalCoversAtOnceAndFadeOutImageCallsItsHandlers) {
    Arrival a("Stage02", std::nullopt, false);
    // Lets the load begun by Arrival finish, so its fade does not mix with the ones below.
    a.Frames(80);
    int called = 0;
    // The handlers add 1 and 10, so the final sum shows which of them ran: 10 means the removed
    // one did not.
    const int id = a.lib->AddCompleteFadeOutHandler([&] { ++called; });
    a.lib->AddCompleteFadeOutHandler([&] { called += 10; });
    a.lib->RemoveCompleteFadeOutHandler(id);
    platform::SceneObject* pic = a.engine.Scenes().CreateObject("Pic");
    auto* sprite = pic->AddComponent<platform::UISprite>();
    a.lib->StartRoutine(a.lib->FadeOutImage(sprite, 0));
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_EQ(called, 10);

    a.lib->StartRoutine(a.lib->LoadScene("Stage02", 0));
    // No frame has been stepped since the start, so an interval of 0 must close the cover within
    // the first step of the routine.
    EXPECT_FLOAT_EQ(a.lib->fadeAlpha, 1);
}

TEST(FadeManagerLibTest, MiniLoadRaisesTheNewScreenFromBelowUnderAWhiteCover) {
    Arrival a("Stage02", std::nullopt, false);
    a.Frames(80);
    a.content.Write("scenes/Mini.json", R"({"objects": [{"name": "UI", "children": [{"name": "Screen"}]}]})");
    a.lib->StartRoutine(a.lib->MiniLoadScene("Mini", 0.25f));
    EXPECT_EQ(a.lib->fadeColor, (platform::Color{1, 1, 1, 1}));
    // The cover needs 15 frames for 0.25 s, and two more bring in the new scene.
    a.Frames(17);
    platform::SceneObject* screen = a.engine.Scenes().FindPath("UI/Screen");
    ASSERT_NE(screen, nullptr);
    // The screen has just been placed far below its resting position and has yet to rise.
    EXPECT_LT(screen->position.y, -900);
    a.Frames(60);
    EXPECT_EQ(screen->position, (platform::Vec3{0, 0, 10}));
    EXPECT_FALSE(a.lib->isFading);
    // The white is for the mini load alone; black has to be back for the next ordinary load.
    EXPECT_EQ(a.lib->fadeColor, (platform::Color{0, 0, 0, 1}));
}

}  // namespace
}  // namespace hoshi::test
