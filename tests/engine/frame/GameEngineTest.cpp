#include <gtest/gtest.h>

#include <thread>

#include "engine/FrameFixture.h"
#include "effects/FadeManagerLib.h"
#include "effects/ImageFade.h"
#include "engine/panels/BtnManager.h"
#include "engine/panels/ClearManager.h"
#include "engine/frame/InterstitialListener.h"
#include "engine/frame/ScreenManager.h"
#include "engine/frame/StageManager.h"
#include "engine/panels/UI_Fade.h"
#include "engine/panels/UI_Toolbar.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/ui/Sprite2D.h"
#include "platform/ui/TweenColor.h"

namespace hoshi::test {
namespace {

using namespace platform;

class GameEngineTest : public FrameFixture {
protected:
    // Counts the scene loads from now on.
    int loads = 0;
    Tracked load_listener;
    void CountLoads() {
        engine.Scenes().OnSceneLoaded(&load_listener, [this](const std::string&, LoadMode) { ++loads; });
    }
    const std::string& Scene() { return engine.Scenes().ActiveSceneName(); }
};

// The stage number comes from the scene's name; story scenes get -1 and their managers;
// any other scene gets -1 and nothing is initialised (the screens stay as authored).
TEST_F(GameEngineTest, SceneNameGivesTheStageNumberAndWhetherManagersStart) {
    struct Case {
        const char* scene;
        int stage;
        bool initialised;
    };
    const Case cases[] = {{"Stage05", 5, true},   {"Stage11", 11, true}, {"Openning", -1, true},
                          {"NormalEnd", -1, true}, {"TrueEnd", -1, true}, {"Ending", -1, true},
                          {"End1", -1, true},      {"Title", -1, false},  {"StageX", -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        LoadFrameScene(c.scene);
        EXPECT_EQ(GameEngine::StageNum(), c.stage);
        EXPECT_EQ(Shown("Screens/Screen_00"), !c.initialised) << "InitScreen hides every screen";
        EXPECT_EQ(Shown("StageFrame/UI Root/Toolbar/Top"), !c.initialised) << "the toolbar's Init hides its bars";
        EXPECT_EQ(Ups().objects.size(), c.initialised ? 6u : 0u) << "Up_Text, UP_scr02_okujyo, A, B, C, D";
    }
    EXPECT_TRUE(log.Contains("scene \"StageX\" has no stage number after \"Stage\"; stage number -1"));
}

// Where each scene change goes and when: stage scenes other than 8 fade out first (1 s wait,
// then the 1 s fade); "Next" also asks for an interstitial. A story scene's move into a stage
// is covered by the faded load first (1 s).
TEST_F(GameEngineTest, SceneMoveLoadsItsTargetAfterTheFadeOut) {
    struct Case {
        const char* from;
        const char* target;
        const char* loads;  // "" when nothing loads
        double after;       // seconds from the call
    };
    const Case cases[] = {{"Stage03", "Next", "Stage04", 2},   {"Stage03", "Retry", "Stage03", 2},
                          {"Stage03", "Title", "Title", 2},    {"Stage03", "Stage07", "Stage07", 2},
                          {"Stage08", "Select", "Select", 0},  {"Openning", "Stage01", "Stage01", 1},
                          {"Stage08", "Ending", "Ending", 2.5}, {"Stage03", "Ending", "Ending", 4.5},
                          {"Stage03", "Somewhere", "", 2}};
    for (const char* name : {"Stage04", "Title", "Stage07", "Select", "Stage01", "Ending"}) WriteEmptyScene(name);
    CountLoads();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " → " + c.target);
        LoadFrameScene(c.from);
        loads = 0;
        fakes.ads.interstitial_ready = true;
        fakes.ads.interstitial_shows = 0;
        Start(Game().SceneMove(c.target));
        if (c.after > 0) {
            engine.RunFor(c.after - 0.1);
            EXPECT_EQ(loads, 0) << "loaded before the fade-out ended";
        }
        engine.RunFor(0.25);
        EXPECT_EQ(loads, *c.loads ? 1 : 0);
        if (*c.loads) {
            EXPECT_EQ(Scene(), c.loads);
        }
        EXPECT_EQ(fakes.ads.interstitial_shows, std::string(c.target) == "Next" ? 1 : 0);
    }
}

// One move never brings two interstitials: "Next" plays the frame's own (in every stage) and
// loads at once; the other moves into a stage load through the faded load, whose arrival
// plays one in stages 5 and later and holds its cover until the result.
TEST_F(GameEngineTest, EachMoveIntoAStagePlaysAtMostOneInterstitial) {
    struct Case {
        const char* from;
        const char* move;
        const char* arrives;
        int shows;
        bool cover_held;  // the faded load's cover waits for the advert's result
    };
    const Case cases[] = {{"Stage04", "Next", "Stage05", 1, false},   {"Stage06", "Next", "Stage07", 1, false},
                          {"Stage06", "Retry", "Stage06", 1, true},   {"Stage03", "Retry", "Stage03", 0, false},
                          {"Stage03", "Stage07", "Stage07", 1, true}, {"Stage06", "Stage02", "Stage02", 0, false}};
    for (const char* name : {"Stage02", "Stage03", "Stage04", "Stage05", "Stage06", "Stage07"}) LoadFrameScene(name);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " → " + c.move);
        LoadFrameScene(c.from);
        fakes.ads.interstitial_ready = true;
        fakes.ads.interstitial_shows = 0;
        Start(Game().SceneMove(c.move));
        engine.RunFor(2.5);
        ASSERT_EQ(Scene(), c.arrives);
        engine.RunFor(1.5);
        EXPECT_EQ(fakes.ads.interstitial_shows, c.shows);
        FadeManagerLib& lib = FadeManagerLib::Instance();
        EXPECT_EQ(lib.isFading, c.cover_held);
        if (c.shows) fakes.ads.onInterstitialHandler.Raise(fakes.ads, INTERSTITIAL_RESULT::CLOSE);
        engine.RunFor(1.2);
        EXPECT_FALSE(lib.isFading);
        EXPECT_EQ(fakes.ads.onInterstitialHandler.Count(), 0u);
    }
}

// The faded load goes by the stage it arrived in. A StageManager keeps the number of the first
// scene that placed one for the whole process, so a 6 left from earlier must not bring an
// advert on the way into stage 2.
TEST_F(GameEngineTest, TheFadedLoadGoesByTheArrivedStageNotByAnEarlierStageManager) {
    LoadFrameScene("Stage02");
    LoadFrameScene("Stage06");
    engine.Scenes().CreateObject("StageNumber")->AddComponent<StageManager>()->stageno = 6;
    Frames(1);
    fakes.ads.interstitial_ready = true;
    Start(Game().SceneMove("Stage02"));
    engine.RunFor(4.0);
    ASSERT_EQ(Scene(), "Stage02");
    ASSERT_NE(engine.Scenes().FindComponent<StageManager>(), nullptr) << "the earlier number is still there";
    EXPECT_EQ(fakes.ads.interstitial_shows, 0);
    EXPECT_FALSE(FadeManagerLib::Instance().isFading);
}

// A move to a scene the game does not have (a stage not built yet, a typo) or a name that is
// no move changes nothing: the music plays on, the banners and the fade stay as they are, and
// a log line says where the player stays. The frame's scene buttons then leave their guard
// down, so another button still leads somewhere.
TEST_F(GameEngineTest, SceneMoveToAMissingSceneLeavesThePlayerWhereTheyAre) {
    struct Case {
        const char* target;
        const char* logged;
    };
    const Case cases[] = {{"Stage02", "\"Stage02\" leads to \"Stage02\", which the game does not have"},
                          {"Next", "\"Next\" leads to \"Stage04\", which the game does not have"},
                          {"Somewhere", "\"Somewhere\" leads to no scene from here; the player stays in Stage03"}};
    WriteEmptyScene("Title");
    LoadFrameScene("Stage03");
    CountLoads();
    audio->PlayMusic("bgm_main", 0);
    const Color before = Find<ImageFade>("StageFrame/UI Root/Fade")->GetColor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Start(Game().SceneMove(c.target));
        engine.RunFor(2.2);
        EXPECT_EQ(loads, 0);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_GT(audio->MusicLevel(), 0.0f);
        EXPECT_EQ(Find<ImageFade>("StageFrame/UI Root/Fade")->GetColor(), before);
        EXPECT_TRUE(fakes.banners.calls.empty());
    }
    BtnManager& btn = *Game().btn;
    btn.BtnNext();
    EXPECT_FALSE(btn.system_limiter);
    btn.BtnTitle();
    EXPECT_TRUE(btn.system_limiter);
    engine.RunFor(2.2);
    EXPECT_EQ(Scene(), "Title");
}

// The interstitial asked for by "Next" plays over the next stage's load and reports after the
// leaving controller is gone: its result is still heard, and logged on the frame.
TEST_F(GameEngineTest, InterstitialResultAfterTheSceneChangedIsStillHeard) {
    WriteEmptyScene("Stage04");
    LoadFrameScene("Stage03");
    fakes.ads.interstitial_ready = true;
    Start(Game().SceneMove("Next"));
    engine.RunFor(2.3);
    ASSERT_EQ(Scene(), "Stage04");
    EXPECT_EQ(fakes.ads.interstitial_shows, 1);
    EXPECT_EQ(fakes.ads.onInterstitialHandler.Count(), 1u);
    fakes.ads.onInterstitialHandler.Raise(fakes.ads, INTERSTITIAL_RESULT::CLOSE);
    Frames(1);
    EXPECT_TRUE(log.Contains("INTERSTITIAL_RESULT === CLOSE"));
    EXPECT_TRUE(log.Contains("Interstitial動画再生 Close。"));
    EXPECT_EQ(fakes.ads.onInterstitialHandler.Count(), 0u);
    EXPECT_FALSE(InterstitialListener::Listening());
}

// A result from the ad service's thread is handled on the frame, once: the listener removes
// itself and logs. A late result of an earlier show is logged and leaves the newer listener.
TEST_F(GameEngineTest, InterstitialResultFromAnotherThreadIsHandledOnTheFrame) {
    LoadFrameScene("Stage03");
    Game().InterstitialCall();
    EXPECT_TRUE(log.Contains("インタースティシャル動画在庫なし"));
    EXPECT_EQ(fakes.ads.interstitial_shows, 0);

    fakes.ads.interstitial_ready = true;
    Game().InterstitialCall();
    EXPECT_EQ(fakes.ads.interstitial_shows, 1);
    std::thread sdk([&] { fakes.ads.onInterstitialHandler.Raise(fakes.ads, INTERSTITIAL_RESULT::FAILED); });
    sdk.join();
    EXPECT_FALSE(log.Contains("INTERSTITIAL_RESULT")) << "handled on the frame, not on the SDK's thread";
    Frames(1);
    EXPECT_TRUE(log.Contains("INTERSTITIAL_RESULT === FAILED"));
    EXPECT_TRUE(log.Contains("Interstitial動画再生できません。"));
    EXPECT_EQ(fakes.ads.onInterstitialHandler.Count(), 0u);

    Game().InterstitialCall();
    fakes.ads.onInterstitialHandler.Raise(fakes.ads, INTERSTITIAL_RESULT::CLOSE);
    Game().InterstitialCall();
    Frames(1);
    EXPECT_TRUE(log.Contains("Interstitial動画再生 Close。"));
    EXPECT_TRUE(InterstitialListener::Listening()) << "the second show's listener waits on";
    EXPECT_EQ(fakes.ads.onInterstitialHandler.Count(), 1u);
}

// The clear sequence, second by second, then the clear button and the between-stages panel.
TEST_F(GameEngineTest, StageClearTimelineAndTheButtonsAfterIt) {
    LoadFrameScene("Stage03");
    BtnManager& btn = *Game().btn;
    auto* top_fade = Find<ImageFade>("StageFrame/UI Root/Toolbar/Top");
    const std::string panel = "StageFrame/UI Root/Clear/Panel";
    const std::string button = panel + "/ClearButton";
    Game().EventMode(false);  // the bars are up, as after the stage's start
    Start(Game().StageClear());
    EXPECT_TRUE(Shown("StageFrame/ScreenBlocker"));
    EXPECT_TRUE(Shown("StageFrame/UpScreen/Blocker"));
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move"));
    EXPECT_EQ(Banner("BannerHide"), 1);

    engine.RunFor(0.95);
    EXPECT_FALSE(top_fade->tween->Enabled()) << "the bars fade from 1 s on";
    engine.RunFor(0.1);
    EXPECT_TRUE(top_fade->tween->Enabled());
    EXPECT_FALSE(Shown(panel));
    EXPECT_TRUE(fakes.report.sent.empty());

    engine.RunFor(0.55);
    EXPECT_EQ(fakes.report.sent, (std::vector<std::string>{"clearstage=3"}));
    EXPECT_EQ(PrefStore::Default().GetString("ClearStage3"), "Clear");
    EXPECT_EQ(PrefStore::Default().GetInt("LastStage"), 3);
    EXPECT_TRUE(Shown(panel));
    EXPECT_FALSE(Shown(button));
    EXPECT_EQ(Plays("clear"), 0);

    engine.RunFor(1.0);
    EXPECT_TRUE(Shown(button));
    EXPECT_EQ(Plays("clear"), 1);
    EXPECT_TRUE(Find<BoxCollider2D>(button)->Enabled());

    const int selects = Plays("select");
    btn.BtnClear();
    engine.StepFixed();
    btn.BtnClear();
    engine.StepFixed();
    EXPECT_EQ(Plays("select"), selects + 2) << "the second press still sounds";
    EXPECT_EQ(log.Count("BtnClear  1system_limiter"), 1);
    engine.RunFor(1.45);
    EXPECT_FALSE(Shown("StageFrame/UI Root/Joint/Panel"));
    EXPECT_TRUE(btn.system_limiter);
    engine.RunFor(0.1);
    EXPECT_EQ(log.Count("IClearHide  3"), 1) << "one ShowJoint";
    EXPECT_TRUE(Shown("StageFrame/UI Root/Joint/Panel"));
    EXPECT_TRUE(Shown("StageFrame/UI Root/Joint/Panel/RectongleBack/Num"));
    EXPECT_EQ(Find<Sprite2D>("StageFrame/UI Root/Joint/Panel/RectongleBack/Num/StNum")->sprite_name, "num_3");
    EXPECT_TRUE(Game().isjoint);
    EXPECT_FALSE(btn.system_limiter);
    EXPECT_EQ(Banner("RectBannerShow"), 1);

    WriteEmptyScene("Stage04");
    CountLoads();
    btn.BtnNext();
    Frames(1);
    btn.BtnNext();
    engine.RunFor(2.5);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Scene(), "Stage04");
}

TEST_F(GameEngineTest, ClearingAgainWritesTheSameProgress) {
    LoadFrameScene("Stage03");
    Game().clear->StageSave(GameEngine::StageNum());
    Game().clear->StageSave(GameEngine::StageNum());
    EXPECT_EQ(PrefStore::Default().GetString("ClearStage3"), "Clear");
    EXPECT_EQ(PrefStore::Default().GetInt("LastStage"), 3);
}

// The full-screen fade: black to clear after a 1 s wait, the fade's blocker on meanwhile.
TEST_F(GameEngineTest, MainFadeInAndOutRunOnTheFadePanel) {
    LoadFrameScene("Stage05");
    UI_Fade& fade = *Ui().fade;
    Start(Game().MainFadeIn(2));
    engine.RunFor(0.5);
    EXPECT_TRUE(fade.col2d->Enabled());
    engine.RunFor(2.6);
    EXPECT_EQ(fade.i_fade->GetColor(), (Color{0, 0, 0, 0}));
    EXPECT_FALSE(fade.col2d->Enabled());

    Start(Game().MainFadeOut(1));
    engine.RunFor(2.1);
    EXPECT_EQ(fade.i_fade->GetColor(), (Color{0, 0, 0, 1}));
    EXPECT_FALSE(fade.col2d->Enabled()) << "MainFadeOut runs the panel's FadeIn too";
    Game().MainFadeReset();
    EXPECT_EQ(fade.i_fade->GetColor(), (Color{1, 1, 1, 1}));
}

// EventMode hides the bars and raises both blockers; the screen blocker stays up while a
// zoom view is open. ScreenActive switches the blockers only.
TEST_F(GameEngineTest, EventModeAndScreenActiveSwitchBarsAndBlockers) {
    LoadFrameScene("Stage05");
    const std::string top = "StageFrame/UI Root/Toolbar/Top", bottom = "StageFrame/UI Root/Toolbar/Bottom";
    const std::string screen_blocker = "StageFrame/ScreenBlocker", up_blocker = "StageFrame/UpScreen/Blocker";
    Game().EventMode(false);
    EXPECT_TRUE(Shown(top) && Shown(bottom));
    EXPECT_FALSE(Shown(screen_blocker) || Shown(up_blocker));
    Game().EventMode(true);
    EXPECT_FALSE(Shown(top) || Shown(bottom));
    EXPECT_TRUE(Shown(screen_blocker) && Shown(up_blocker));

    Game().UpscreenShow("A", "upscreen", false);
    Game().EventMode(false);
    EXPECT_TRUE(Shown(screen_blocker));
    EXPECT_FALSE(Shown(up_blocker));

    Game().ScreenActive(true);
    EXPECT_FALSE(Shown(screen_blocker) || Shown(up_blocker));
    Game().ScreenActive(false);
    EXPECT_TRUE(Shown(screen_blocker) && Shown(up_blocker));
}

// A story scene may carry no toolbar, menu, between-stages, hint or fade panel: what would
// reach into one is skipped with a line in the log.
TEST_F(GameEngineTest, AbsentPanelsAreSkippedWithALogLine) {
    LoadFrameScene("Openning",
                   R"("Managers#UIManager": {"tool": null, "menu": null, "joint": null, "hint": null, "fade": null})");
    Game().EventMode(true);
    Game().MenuShow();
    Game().MenuClose();
    Game().HintMenuShow();
    Game().HintMenuClose();
    Game().UpscreenShow("A", "upscreen", true);
    Game().UpscreenClose(true);
    Start(Game().MainFadeIn(1));
    Start(Game().StageClear());
    engine.RunFor(3);
    Start(Game().ShowJoint());
    engine.RunFor(2);
    for (const char* line : {"no UIManager.tool in this scene: EventMode's toolbar bars skipped",
                             "no UIManager.menu in this scene: MenuShow skipped",
                             "no UIManager.hint in this scene: HintMenuShow skipped",
                             "no UIManager.fade in this scene: MainFadeIn skipped",
                             "no UIManager.tool in this scene: StageClear's toolbar fade skipped",
                             "no UIManager.joint in this scene: ShowJoint skipped"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_TRUE(Game().isjoint);
}

// Menu and hint panel: both blockers while open; closing leaves the screen blocker up when a
// zoom view is open, so the view stays usable and the screen does not.
TEST_F(GameEngineTest, ClosingAPanelOverAZoomViewKeepsTheScreenBlocked) {
    LoadFrameScene("Stage05");
    const std::string screen_blocker = "StageFrame/ScreenBlocker", up_blocker = "StageFrame/UpScreen/Blocker";
    Game().MenuShow();
    EXPECT_TRUE(Game().ismenu && Shown("StageFrame/UI Root/Menu/Panel"));
    EXPECT_TRUE(Shown(screen_blocker) && Shown(up_blocker));
    Game().MenuClose();
    EXPECT_FALSE(Game().ismenu || Shown("StageFrame/UI Root/Menu/Panel"));
    EXPECT_FALSE(Shown(screen_blocker) || Shown(up_blocker));

    Game().UpscreenShow("A", "upscreen", false);
    Game().MenuShow();
    Game().MenuClose();
    EXPECT_TRUE(Shown(screen_blocker));
    EXPECT_FALSE(Shown(up_blocker));
    Game().HintMenuShow();
    EXPECT_TRUE(Game().ishint && Shown(up_blocker));
    Game().HintMenuClose();
    EXPECT_TRUE(Shown(screen_blocker));
    EXPECT_FALSE(Game().ishint || Shown(up_blocker));
}

// The menu's number strip shows the stage one second after the scene starts.
TEST_F(GameEngineTest, MenuShowsTheStageNumberAfterASecond) {
    LoadFrameScene("Stage05");
    auto* nums = Find<Sprite2D>("StageFrame/UI Root/Menu/Panel/RectongleBack/Nums");
    engine.RunFor(0.95);
    EXPECT_EQ(nums->sprite_name, "num_1");
    engine.RunFor(0.1);
    EXPECT_EQ(nums->sprite_name, "num_5");
}

}  // namespace
}  // namespace hoshi::test
