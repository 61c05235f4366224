#include <gtest/gtest.h>

#include <algorithm>

#include "effects/CameraFade.h"

#include "effects/ImageFade.h"
#include "engine/frame/Shown.h"
#include "engine/panels/UI_Fade.h"
#include "engine/ports/AdDataUtilityPort.h"
#include "platform/device/UrlOpener.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "scenes/FrontFixture.h"
#include "scenes/TitleBoku.h"
#include "scenes/TitleManager.h"
#include "scenes/TitleTransition.h"
#include "support/Probe.h"

namespace hoshi::test {
namespace {

using namespace platform;

// An ad-data refresh that never finishes, as on a stalled network.
struct StalledAdData : AdDataUtilityPort {
    bool started = false;
    Routine IDataDeserialize() override {
        started = true;
        co_await WaitUntil{[] { return false; }};
    }
};

class TitleManagerTest : public FrontFixture {
protected:
    TitleManager& Title() { return *Find<TitleManager>("TitleManager"); }
    TweenAlpha& Tween(const std::string& path) { return *Find<TweenAlpha>(path); }
    float FadeAlpha() { return Title().fade->i_fade->GetColor().a; }
    // Whether a press on the start button would reach it: the block is down.
    bool Pressable() { return !Shown("UI Root/Block"); }
    void SetCleared(const char* value) {
        if (value) PrefStore::Default().SetString("ClearStage8", value);
    }
};

// The three states of the saved clear of stage 8: only "Clear" counts as a cleared game. It
// decides the mark (shown before the fade-in begins), the line under the name, the ambience,
// and which sound fades out when the title is left.
TEST_F(TitleManagerTest, ClearedStateDecidesMarkDecorationAndTheCueThatStops) {
    struct Case {
        const char* saved;  // null: no key
        bool cleared;
    };
    const Case cases[] = {{nullptr, false}, {"Clear", true}, {"Cleared", false}};
    WriteEmptyScene("Select");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "no key");
        PrefStore::Default().DeleteAll();
        SetCleared(c.saved);
        LoadRepoScene("Title");
        Frames(1);
        EXPECT_EQ(Shown("UI Root/GameClear"), c.cleared);
        EXPECT_FLOAT_EQ(FadeAlpha(), 1) << "the mark is up while the screen is still black";
        engine.RunFor(3.1);
        EXPECT_EQ(Sounding("wave"), !c.cleared);
        EXPECT_TRUE(Sounding("bgm_title"));
        EXPECT_TRUE(Tween("UI Root/Titles").Enabled());
        EXPECT_EQ(Tween("UI Root/TitleUnderSmoke").Enabled(), c.cleared);

        engine.RunFor(1.3);
        Title().OnSelectBtn();
        engine.RunFor(1.6);
        EXPECT_EQ(Scene(), "Select");
        EXPECT_EQ(Sounding("bgm_title"), !c.cleared) << "after the clear the title music fades out";
        EXPECT_FALSE(Sounding("wave"));
        EXPECT_EQ(PrefStore::Default().GetString("初回起動"), "起動");
    }
}

// Black for 3 s after the first frames, the name, and the buttons 1.2 s after the name, not
// before. The ad-data refresh is started but never waited for: stalled, the title still
// comes up on time.
TEST_F(TitleManagerTest, TheTitleComesUpOnTimeWhileTheAdDataRefreshStalls) {
    StalledAdData stalled;
    AdDataUtilityPort::Install(&stalled);
    LoadRepoScene("Title");
    Frames(2);
    EXPECT_TRUE(stalled.started);
    EXPECT_FALSE(Pressable());
    engine.RunFor(3.02);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0);
    EXPECT_TRUE(Tween("UI Root/Titles").Enabled());
    engine.RunFor(1.1);
    EXPECT_FALSE(Pressable()) << "the buttons wait 1.2 s after the name";
    engine.RunFor(0.15);
    EXPECT_TRUE(Pressable());
    EXPECT_TRUE(Tween("UI Root/Btns").Enabled());
    AdDataUtilityPort::Install(nullptr);
}

// Where the title's moves go. A stage loads by its own name, three story scenes by theirs;
// a name outside the list, or a scene the game does not have, changes nothing: no block, no
// fade, nothing saved, and the buttons keep working.
TEST_F(TitleManagerTest, SceneMoveNames) {
    struct Case {
        const char* target;
        bool loads;
    };
    const Case cases[] = {{"Stage03", true}, {"Select", true}, {"Openning", true},
                          {"Result", false}, {"Stage02", false}};
    for (const char* name : {"Stage03", "Select", "Openning", "Result"}) WriteEmptyScene(name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        PrefStore::Default().DeleteAll();
        LoadRepoScene("Title");
        engine.RunFor(4.5);
        ASSERT_TRUE(Pressable());
        Title().StartRoutine(Title().SceneMove(c.target));
        EXPECT_EQ(Pressable(), !c.loads);
        EXPECT_EQ(CameraFade::IsActive, c.loads);
        engine.RunFor(TitleManager::kLeaveSeconds + 0.1);
        EXPECT_EQ(loads, c.loads ? 1 : 0);
        EXPECT_EQ(Scene(), c.loads ? c.target : "Title");
        EXPECT_EQ(PrefStore::Default().HasKey("初回起動"), c.loads);
        engine.RunFor(2.5);
        EXPECT_FALSE(CameraFade::IsActive) << "the cover has lifted over the next scene";
        if (!c.loads) {
            EXPECT_FLOAT_EQ(FadeAlpha(), 0) << "no fade-out";
            EXPECT_TRUE(log.Contains(std::string("TitleManager: \"") + c.target + "\""));
        }
    }
}

// Leaving covers the title over kLeaveSeconds, loads the next scene under the cover with the
// loading text typed out, holds a second, and lifts the cover over the new scene; the cover
// takes every tap while it is up.
TEST_F(TitleManagerTest, LeavingCoversTheTitleAndLiftsTheCoverOverTheNextScene) {
    WriteEmptyScene("Openning");
    LoadRepoScene("Title");
    engine.RunFor(4.5);
    Title().OnStartBtn();
    CameraFade& cover = CameraFade::Instance();
    EXPECT_TRUE(Shown("CameraFade/Body"));
    EXPECT_NE(Find<BoxCollider2D>("CameraFade/Body"), nullptr);
    engine.RunFor(TitleManager::kLeaveSeconds / 2);
    EXPECT_NEAR(cover.Alpha(), 0.5, 0.05);
    EXPECT_EQ(loads, 0);
    engine.RunFor(TitleManager::kLeaveSeconds / 2 + 0.1);
    EXPECT_EQ(Scene(), "Openning");
    EXPECT_FLOAT_EQ(cover.Alpha(), 1);
    EXPECT_TRUE(Shown("CameraFade/Body/Loading"));
    engine.RunFor(0.5);
    EXPECT_FALSE(Find<Label>("CameraFade/Body/Loading")->text.empty()) << "the loading text is being typed";
    engine.RunFor(0.6 + TitleManager::kLeaveSeconds / 2);
    EXPECT_FALSE(Shown("CameraFade/Body/Loading"));
    EXPECT_LT(cover.Alpha(), 0.6);
    EXPECT_GT(cover.Alpha(), 0.3);
    engine.RunFor(TitleManager::kLeaveSeconds / 2 + 0.1);
    EXPECT_FALSE(Shown("CameraFade/Body"));
    EXPECT_FALSE(CameraFade::IsActive);
}

// The privacy page comes from the settings; without the setting nothing opens.
TEST_F(TitleManagerTest, PrivacyOpensTheAddressOfTheSetting) {
    LoadRepoScene("Title");
    UrlOpener::ClearRecorded();
    Settings::Set("app.privacy_url", "https://example.invalid/privacy-policy/");
    Title().OnPrivacy();
    Frames(2);
    EXPECT_EQ(UrlOpener::Recorded(), (std::vector<std::string>{"https://example.invalid/privacy-policy/"}));
    Settings::Set("app.privacy_url", "");
    Title().OnPrivacy();
    EXPECT_EQ(UrlOpener::Recorded().size(), 1u);
    EXPECT_TRUE(log.Contains("app.privacy_url is empty"));
    Frames(2);
    EXPECT_EQ(Plays("select"), 2);
    UrlOpener::ClearRecorded();
}

// A title with only its fade and its block: every missing piece is a log line, and the title
// still becomes usable. The picture change without its picture still runs its material.
TEST_F(TitleManagerTest, MissingTitleContentIsSkippedWithALogLine) {
    Load("Title", R"({"objects": [
      {"name": "Materials", "components": [{"type": "Material"}]},
      {"name": "TitleManager", "components": [
        {"type": "TitleManager", "fade": "@Fade#UI_Fade", "block": "@Block"},
        {"type": "TitleTransition", "_transitionIn": "@Materials#Material"}]},
      {"name": "Block", "layer": "UI", "size": [640, 1136], "components": [{"type": "Widget"}, {"type": "BoxCollider2D"}]},
      {"name": "Fade", "layer": "UI", "size": [640, 1136], "components": [
        {"type": "UISprite"}, {"type": "BoxCollider2D"},
        {"type": "ImageFade", "start_color": "#000000ff", "end_color": "#00000000"}, {"type": "UI_Fade", "obj": "@Fade"}]}]})");
    PrefStore::Default().SetString("ClearStage8", "Clear");
    engine.RunFor(4.5);
    EXPECT_FALSE(Shown("Block"));
    for (const char* field : {"gameclear", "titles", "titleundersmoke", "btns"})
        EXPECT_TRUE(log.Contains(std::string("has no ") + field)) << field;

    auto& transition = *Find<TitleTransition>("TitleManager");
    transition.StartRoutine(transition.BeginTransition(0.5f));
    EXPECT_TRUE(log.Contains("no sprite \"TansitionIn_img\""));
    engine.RunFor(0.6);
    EXPECT_FLOAT_EQ(Find<Material>("Materials")->GetFloat("_Alpha"), 1);
}

// The star path of the shipped title: the material runs from 0 to 1 over the time asked for,
// reaches 1 at once for a time of 0, and the "in" transition then calls its event slot.
TEST_F(TitleManagerTest, TransitionRunsTheMaterialOnTheTitlePicture) {
    Probe::Register();
    LoadRepoScene("Title");
    auto* listener = Make("Listener")->AddComponent<Probe>();
    auto& transition = *Find<TitleTransition>("TitleManager");
    Material& path = *Find<Material>("Materials/PathIn");
    transition.OnTransition.Add(listener, "Poke");
    transition.StartRoutine(transition.BeginTransition(1.0f));
    EXPECT_FLOAT_EQ(path.GetFloat("_Alpha"), 0);
    engine.RunFor(0.5);
    EXPECT_NEAR(path.GetFloat("_Alpha"), 0.5f, 0.04f);
    auto pokes = [] { return std::count(Probe::Journal().begin(), Probe::Journal().end(), "Listener.Poke"); };
    EXPECT_EQ(pokes(), 0);
    engine.RunFor(0.55);
    EXPECT_FLOAT_EQ(path.GetFloat("_Alpha"), 1);
    EXPECT_EQ(pokes(), 1) << "OnTransition after the end";

    path.SetFloat("_Alpha", 0);
    transition.StartRoutine(TitleTransition::Animate(&path, 0));
    EXPECT_FLOAT_EQ(path.GetFloat("_Alpha"), 1);
    EXPECT_EQ(Find<SpriteWidget>("UI Root/TansitionIn_img")->material, &path);
}

// A tap on the girl while she hops is dropped; the end of the hop lets her react again.
TEST_F(TitleManagerTest, TheFigureHopsOnceATap) {
    LoadRepoScene("Title");
    auto& boku = *Find<TitleBoku>("UI Root/Boku");
    auto& animator = *Find<Animator>("UI Root/Boku");
    auto& area = *Find<BoxCollider2D>("UI Root/Boku");
    Frames(1);
    ASSERT_EQ(animator.CurrentState(), "wait");
    boku.OnBoku();
    EXPECT_EQ(animator.CurrentState(), "jump");
    EXPECT_TRUE(boku.isanima);
    EXPECT_FALSE(area.Enabled());
    engine.RunFor(0.3);
    const float into_hop = animator.StateTime();
    boku.OnBoku();
    EXPECT_FLOAT_EQ(animator.StateTime(), into_hop) << "a second tap does not restart the hop";
    engine.RunFor(0.3);
    EXPECT_EQ(animator.CurrentState(), "wait");
    EXPECT_FALSE(boku.isanima);
    EXPECT_TRUE(area.Enabled());
    boku.OnBoku();
    EXPECT_EQ(animator.CurrentState(), "jump");
}

// The recommended-apps panel closing plays the reveal again: buttons 1 + 1.2 s later, the
// block down 1.2 s after that.
TEST_F(TitleManagerTest, ClosingThePackPanelRevealsTheTitleAgain) {
    LoadRepoScene("Title");
    engine.RunFor(4.5);
    SetShown(Path("UI Root/Block"), true);
    Title().OnKelPackageClose();
    Frames(2);
    EXPECT_EQ(Plays("select"), 1);
    engine.RunFor(3.27);
    EXPECT_FALSE(Pressable());
    engine.RunFor(0.2);
    EXPECT_TRUE(Pressable());
}

}  // namespace
}  // namespace hoshi::test
