#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ControllerFixture.h"
#include "engine/panels/UI_Fade.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/ports/AdUtilityPort.h"
#include "engine/ports/HintTextPort.h"
#include "platform/settings/Folders.h"
#include "platform/space/BoxCollider.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/space/Camera.h"
#include "platform/space/Picking.h"
#include "platform/input/PointerHandler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "stages/stage00/Manager00.h"
#include "support/ScopedPort.h"

namespace hoshi::test {
namespace {

using namespace platform;

// The test stage's controller with its hooks recorded.
class HookProbe : public Manager00 {
public:
    std::vector<std::string> calls;

    static void Describe(TypeBuilder<HookProbe>& t) { t.base<Manager00>(); }

    void Gimmic(SceneObject* obj3d, SceneObject* obj2d) override {
        calls.push_back("Gimmic " + std::string(obj3d ? obj3d->Name() : "-") + " " + (obj2d ? obj2d->Name() : "-"));
        Manager00::Gimmic(obj3d, obj2d);
    }
    void LocationEventBefore(int screen_num) override {
        calls.push_back("LocationEventBefore " + std::to_string(screen_num));
    }
    void LocationEvent(int screen_num) override { calls.push_back("LocationEvent " + std::to_string(screen_num)); }
};

// Counts the clicks the touch dispatcher delivers to its object.
class ClickCount : public Component, public PointerHandler {
public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

class GameManagerTest : public ControllerFixture {
protected:
    GameManagerTest() { TypeRegistry::Global().Add<HookProbe>("HookProbe"); }

    HookProbe& Probe() { return static_cast<HookProbe&>(Manager()); }
    UI_Toolbar& Tool() { return *Ui().tool; }
    bool ScreenBlockerShown() { return Shown("StageFrame/ScreenBlocker"); }
    // A tap on an object of the stage, through the real routing.
    void TapOn(const std::string& path) {
        const PlayResult r = driver.Tap(path);
        ASSERT_TRUE(r) << r.message;
    }
    void TapOp(const std::string& op) {
        PlayResult r = driver.TapOp(op, nullptr);
        ASSERT_TRUE(r) << op << ": " << r.message;
    }
    std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    std::string StageScene(int stage) { return "Stage" + TwoDigits(stage); }
};

// Each stage begins on its own screen, placed at once (no fade, no cue), with its label.
TEST_F(GameManagerTest, StartLocationSetPlacesEachStageOnItsFirstScreen) {
    struct Case {
        const char* scene;
        int screen;
        const char* label;
    };
    const Case cases[] = {{"Stage01", 0, "教室"}, {"Stage02", 0, "教室"},   {"Stage03", 2, "階段"},
                          {"Stage04", 3, "図書室"}, {"Stage05", 4, "理科室"}, {"Stage06", 5, "屋上前"},
                          {"Stage07", 1, "廊下"}, {"Stage08", 7, "音楽室"}, {"Stage11", 0, "教室"},
                          {"Openning", 0, "教室"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        LoadTestStage(c.scene);
        silent->ClearCalls();
        Frames(1);
        EXPECT_EQ(NowScreen(), c.screen);
        EXPECT_TRUE(Screens().screen_set[c.screen]->ActiveSelf());
        EXPECT_EQ(Tool().top.location_label->text, c.label);
        EXPECT_EQ(Plays("walk") + Plays("classroom_door"), 0);
    }
}

// The navigation of the move buttons and of the screen names: where each move leads from
// which screen in which stage, and the cue it plays.
TEST_F(GameManagerTest, LocationMoveLeadsToItsScreenWithItsCue) {
    struct Case {
        int stage;
        int from;
        const char* move;
        int to;
        const char* cue;  // "" for none
    };
    const Case cases[] = {
        {1, 0, "center", 0, ""},         {2, 0, "center", 1, "walk"},   {3, 1, "center", 0, "walk"},
        {3, 2, "center", 1, "walk"},     {3, 3, "center", 2, "walk"},   {3, 4, "center", 2, "walk"},
        {3, 5, "center", 2, "walk"},     {3, 6, "center", 1, "walk"},   {3, 7, "center", 6, "walk"},
        {3, 8, "center", 6, "walk"},     {3, 10, "center", 10, ""},     {3, 1, "left", 6, "walk"},
        {6, 2, "left", 5, "walk"},       {3, 3, "left", 3, ""},         {3, 5, "right", 2, "walk"},
        {3, 2, "right", 2, ""},          {3, 0, "Screen_04", 4, "walk"}, {3, 0, "Screen_10", 10, ""},
        {4, 3, "Screen_08", 8, "classroom_door"},                       {3, 0, "07", 7, ""},
        {3, 2, "Screen_0x", 2, ""},      {3, 2, "Screen_1", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + ": " + std::to_string(c.from) + " " + c.move);
        LoadTestStage(StageScene(c.stage));
        RunStart();
        Manager().LocationMove(TwoDigits(c.from));
        ASSERT_EQ(NowScreen(), c.from);
        silent->ClearCalls();
        Manager().LocationMove(c.move);
        engine.RunFor(0.7);
        EXPECT_EQ(NowScreen(), c.to);
        EXPECT_TRUE(Screens().screen_set[c.to]->ActiveSelf());
        EXPECT_EQ(Plays("walk"), std::string(c.cue) == "walk" ? 1 : 0);
        EXPECT_EQ(Plays("classroom_door"), std::string(c.cue) == "classroom_door" ? 1 : 0);
        EXPECT_FALSE(ScreenBlockerShown()) << "a move, or a name that is none, leaves input open";
        EXPECT_FALSE(Ups().isUp);
    }
    EXPECT_TRUE(log.Contains("LocationMove: no screen number in \"Screen_0x\""));
}

// Left on screen 2 looks out at the roof door in the early stages instead of walking.
TEST_F(GameManagerTest, LeftOnScreenTwoBeforeStageSixOpensTheRoofView) {
    LoadTestStage("Stage05");
    RunStart();
    Manager().LocationMove("02");
    silent->ClearCalls();
    Manager().LocationMove("left");
    engine.RunFor(0.7);
    EXPECT_EQ(NowScreen(), 2);
    EXPECT_EQ(Ups().now_up(), "UP_scr02_okujyo");
    EXPECT_EQ(Plays("select"), 1);
    EXPECT_EQ(Plays("walk"), 0);
}

// Stage 4's first fade-move opens the classroom door; later ones walk, and a move to a
// two-digit screen, silent, does not use up the door.
TEST_F(GameManagerTest, StageFourOpensTheClassroomDoorOnItsFirstFadeMoveOnly) {
    LoadTestStage("Stage04");
    RunStart();
    const char* moves[] = {"Screen_10", "Screen_04", "center", "Screen_03"};
    const char* cues[] = {"", "classroom_door", "walk", "walk"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(moves[i]);
        silent->ClearCalls();
        Manager().LocationMove(moves[i]);
        engine.RunFor(0.7);
        EXPECT_EQ(Plays("classroom_door"), std::string(cues[i]) == "classroom_door" ? 1 : 0);
        EXPECT_EQ(Plays("walk"), std::string(cues[i]) == "walk" ? 1 : 0);
    }
}

// A fade-move: blocker up and move buttons away for the 0.3 s fade to black, the screen
// changes in the dark (LocationEventBefore), 0.3 s back, then input returns (LocationEvent).
TEST_F(GameManagerTest, FadeMoveLocksInputForItsFadesAndCallsTheLocationHooksInOrder) {
    LoadTestStage("Stage03", "HookProbe");
    RunStart();
    Probe().calls.clear();
    Manager().LocationMove("Screen_04");
    EXPECT_TRUE(ScreenBlockerShown());
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move"));
    engine.RunFor(0.2);
    EXPECT_EQ(NowScreen(), 2) << "still fading out";
    EXPECT_TRUE(Probe().calls.empty());
    engine.RunFor(0.2);
    EXPECT_EQ(NowScreen(), 4);
    EXPECT_EQ(Probe().calls, std::vector<std::string>{"LocationEventBefore 4"});
    EXPECT_TRUE(ScreenBlockerShown());
    EXPECT_TRUE(Ui().fade->col2d->Enabled()) << "the fade's own touch blocker while it fades in";
    engine.RunFor(0.25);
    EXPECT_EQ(Probe().calls, (std::vector<std::string>{"LocationEventBefore 4", "LocationEvent 4"}));
    EXPECT_FALSE(ScreenBlockerShown());
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move"));
    EXPECT_EQ(Tool().top.location_label->text, "理科室");
}

// Until the toolbar has faded in (4.5 s after the first frame) a tap on the scene does
// nothing, even where no blocker stands in the way; then the same tap opens its zoom view.
TEST_F(GameManagerTest, TapsDoNothingUntilTheStartHasFadedTheToolbarIn) {
    LoadTestStage("Stage00");
    driver.SetSettle(0);
    const std::string desk = "Screens/Screen_00/UP_Scr00_desk";
    engine.RunFor(1.5);
    // The fade-in stands in front, and a tap there through the real routing opens nothing.
    const std::string covered = driver.Tap(desk).message;
    EXPECT_EQ(covered.rfind(desk + " is covered by StageFrame/UI Root/Fade at (", 0), 0u) << covered;
    driver.TapAt(*PlayDriver::TapPoint(*Path(desk)));
    EXPECT_EQ(Ups().now_up(), "");

    engine.RunFor(2.8);  // the fade-in is over, the toolbar still fading in
    Manager().ScreenActive(true);  // no blocker: only the start's own limiter holds the tap off
    TapOn(desk);
    EXPECT_EQ(Ups().now_up(), "");
    EXPECT_EQ(Banner("BannerShow"), 0);

    engine.RunFor(0.3);
    EXPECT_EQ(Banner("BannerShow"), 1) << "the toolbar's fade-in ended";
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Top"));
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom"));
    TapOn(desk);
    EXPECT_EQ(Ups().now_up(), "UP_Scr00_desk");
}

// A tap is tested against the UI first, then world 2D touch areas, then the 3D ray; only the
// first kind hit reaches Gimmic.
TEST_F(GameManagerTest, ATapReachesGimmicWithTheFrontKindOfTouchAreaOnly) {
    LoadTestStage("Stage00", "HookProbe");
    RunStart();
    const Vec2 spot{-30, -100};  // an empty part of the classroom
    const Vec2 at = Camera::MainView().WorldToScreen({spot.x, spot.y, 0});
    SceneObject* room = Path("Screens/Screen_00");

    SceneObject* box = Make("Box3D", room);
    box->position = {spot.x, spot.y, 0};
    box->AddComponent<BoxCollider>()->size = {80, 80, 1};
    Probe().calls.clear();
    ASSERT_TRUE(driver.TapAt(at));
    EXPECT_EQ(Probe().calls, std::vector<std::string>{"Gimmic Box3D -"});

    SceneObject* flat = Make("World2D", room);
    flat->position = {spot.x, spot.y, 0};
    flat->size = {80, 80};
    flat->AddComponent<BoxCollider2D>();
    Probe().calls.clear();
    ASSERT_TRUE(driver.TapAt(at));
    EXPECT_EQ(Probe().calls, std::vector<std::string>{"Gimmic - World2D"});

    SceneObject* ui = Make("UiArea", Path("StageFrame/UI Root"));
    ui->position = Camera::UIView().ScreenToWorld(at);
    ui->size = {80, 80};
    ui->AddComponent<Widget>()->depth = 500;
    ui->AddComponent<BoxCollider2D>();
    Probe().calls.clear();
    ASSERT_TRUE(driver.TapAt(at));
    EXPECT_EQ(Probe().calls, std::vector<std::string>{"Gimmic - UiArea"});
}

// The controller's own camera fields may point at cameras other than the ones that draw; a tap
// still reaches Gimmic with the object the dispatcher delivers the click to, because both read
// the one resolution of the press. Before, the controller tested again through its own
// cameras and reached the decoy instead.
TEST_F(GameManagerTest, TheControllerAndTheDispatcherAgreeOnWhatATapHit) {
    LoadTestStage("Stage00", "HookProbe");
    SceneObject* drawn_by = Camera::Main()->Object();
    SceneObject* own = Make("ControllerCamera", drawn_by->Parent());
    own->position = drawn_by->position + Vec3{300, 0, 0};
    own->AddComponent<Camera>();
    Probe().main_camera = own;
    RunStart();
    ASSERT_EQ(Camera::Main()->Object(), drawn_by);

    const Vec2 spot{-30, -100};  // an empty part of the classroom
    const Vec2 at = Camera::MainView().WorldToScreen({spot.x, spot.y, 0});
    SceneObject* room = Path("Screens/Screen_00");
    SceneObject* box = Make("Box3D", room);
    box->position = {spot.x, spot.y, 0};
    box->AddComponent<BoxCollider>()->size = {80, 80, 1};
    auto* clicks = box->AddComponent<ClickCount>();
    SceneObject* decoy = Make("Decoy", room);
    decoy->position = {spot.x + 300, spot.y, 0};
    decoy->AddComponent<BoxCollider>()->size = {80, 80, 1};

    Probe().calls.clear();
    const std::size_t tests_before = HitTestTapCount();
    ASSERT_TRUE(driver.TapAt(at));
    EXPECT_EQ(Probe().calls, std::vector<std::string>{"Gimmic Box3D -"});
    EXPECT_EQ(clicks->clicks, 1);
    EXPECT_EQ(HitTestTapCount() - tests_before, 2u) << "one hit test for the press, one for the release";
}

// Opening the figurine's lid twice and backing out closes every zoom view and shuts the lid.
TEST_F(GameManagerTest, BackAfterTheFigurineLidClosesAllViewsAndTheLid) {
    LoadTestStage("Stage00");
    RunStart();
    TapOn("Screens/Screen_00/UP_Scr00_shelf");
    TapOn("StageFrame/UpScreen/UP_Scr00_shelf/UP_Scr00_haniwa");
    ASSERT_EQ(Ups().up_data(), (std::vector<std::string>{"UP_Scr00_shelf", "UP_Scr00_haniwa"}));
    silent->ClearCalls();
    TapOn("StageFrame/UpScreen/UP_Scr00_haniwa/HaniwaLid");
    TapOn("StageFrame/UpScreen/UP_Scr00_haniwa/HaniwaLid");
    EXPECT_TRUE(Shown("StageFrame/UpScreen/UP_Scr00_haniwa/HaniwaOpen"));
    EXPECT_EQ(Plays("kapa"), 1) << "only the first press opens the lid";

    TapOp("BtnBack");
    EXPECT_FALSE(Ups().isUp);
    EXPECT_TRUE(Ups().up_data().empty());
    EXPECT_FALSE(Shown("StageFrame/UpScreen/UP_Scr00_haniwa/HaniwaOpen"));
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move"));
    EXPECT_FALSE(ScreenBlockerShown());
}

// The drawers stay as the player left them while a zoom view is still open, and close once
// the last one is.
TEST_F(GameManagerTest, DrawersCloseOnlyOnceNoZoomViewIsOpen) {
    LoadTestStage("Stage00");
    RunStart();
    const std::string drawer = "StageFrame/UpScreen/UP_Scr00_shelf/DrawerTopOpen";
    TapOn("Screens/Screen_00/UP_Scr00_shelf");
    TapOn("StageFrame/UpScreen/UP_Scr00_shelf/DrawerTop");
    EXPECT_TRUE(Shown(drawer));
    TapOn("StageFrame/UpScreen/UP_Scr00_shelf/DrawerTop");
    EXPECT_FALSE(Shown(drawer)) << "a second press shuts it";
    TapOn("StageFrame/UpScreen/UP_Scr00_shelf/DrawerTop");
    TapOn("StageFrame/UpScreen/UP_Scr00_shelf/UP_Scr00_haniwa");
    TapOp("BtnBack");
    EXPECT_EQ(Ups().now_up(), "UP_Scr00_shelf");
    EXPECT_TRUE(Shown(drawer));
    TapOp("BtnBack");
    EXPECT_FALSE(Ups().isUp);
    EXPECT_FALSE(Shown(drawer));
}

// A line tagged "chirin" rings the bell when the tap button brings it up, once.
TEST_F(GameManagerTest, TheTapButtonRingsTheBellOnALineMarkedChirin) {
    LoadTestStage("Stage00");
    RunStart();
    Manager().OnStageSerifBack(3);
    EXPECT_EQ(Ups().now_up(), "Up_Text");
    engine.RunFor(0.1);
    silent->ClearCalls();
    TapOp("BtnTap");  // completes the first line
    TapOp("BtnTap");  // the marked line
    EXPECT_EQ(Plays("bell"), 1);
    EXPECT_EQ(Ui().text->text_gimmic, "");
    engine.RunFor(1);
    TapOp("BtnClose");
    EXPECT_EQ(Plays("bell"), 1);
    EXPECT_FALSE(Ups().isUp);
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/TextFrame"));
}

// The stage's own remarks are named with the two-digit stage number.
TEST_F(GameManagerTest, StageRemarksAreNamedWithTheTwoDigitStageNumber) {
    for (int stage : {3, 11}) {
        LoadTestStage(StageScene(stage));
        Manager().OnStageSerif(0);
        EXPECT_TRUE(log.Contains("ステージ" + TwoDigits(stage) + "セリフ")) << stage;
    }
    LoadTestStage("Stage00");
    RunStart();
    Manager().OnStageSerif(0);
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/TextFrame"));
}

struct FakeHints : HintTextPort {
    std::vector<std::string> asked;
    static void Describe(TypeBuilder<FakeHints>& t) { t.base<HintTextPort>(); }
    Routine Init(int stageid, std::vector<std::string> kinds) override {
        co_await WaitSeconds{0.1f};
        for (const std::string& k : kinds) asked.push_back(std::to_string(stageid) + " " + k);
    }
    std::string GetData(const std::string& kind) override { return "text of " + kind; }
};

// The three hint texts are read one kind after the other, each after its Init has ended.
TEST_F(GameManagerTest, HintTextInitReadsTheThreeKindsInTurn) {
    LoadTestStage("Stage03");
    auto* hints = Path("StageFrame/Managers")->AddComponent<FakeHints>();
    Ui().text_dl = hints;
    Manager().StartRoutine(Manager().HintTextInit(3));
    engine.RunFor(0.15);
    EXPECT_EQ(Manager().hint_dl, "text of hint01");
    EXPECT_EQ(Manager().answer_dl, "");
    engine.RunFor(0.3);
    EXPECT_EQ(hints->asked, (std::vector<std::string>{"3 hint01", "3 answer", "3 hint02"}));
    EXPECT_EQ(Manager().answer_dl, "text of answer");
    EXPECT_EQ(Manager().hint2_dl, "text of hint02");
}

// With the frame's own reader and the shipped files, the stage's three texts.
TEST_F(GameManagerTest, HintTextInitReadsTheShippedTextsThroughTheFramesReader) {
    platform::Folders::SetAssets(RepoContent());
    LoadTestStage("Stage02");
    Manager().StartRoutine(Manager().HintTextInit(2));
    engine.RunFor(0.1);
    platform::Folders::SetAssets({});
    EXPECT_NE(Manager().hint_dl.find("南京錠"), std::string::npos) << Manager().hint_dl;
    EXPECT_NE(Manager().hint2_dl.find("水道"), std::string::npos) << Manager().hint2_dl;
    EXPECT_NE(Manager().answer_dl.find("６・３・９"), std::string::npos) << Manager().answer_dl;
}

struct FakeAdSwitch : AdUtilityPort {
    bool on = false;
    bool IsAd() override { return on; }
};

// Going to the background holds the sound only while adverts are on; coming back lifts the
// hold it placed, in any stage (stage 0 too) and even if the switch went off meanwhile.
TEST_F(GameManagerTest, PauseHoldsTheSoundOnlyWhileAdvertsAreOn) {
    struct Case {
        const char* scene;
        bool ads_at_pause;
        bool ads_at_resume;
        bool held;
    };
    const Case cases[] = {{"Stage01", true, true, true},   {"Stage01", false, false, false},
                          {"Stage01", true, false, true},  {"Stage01", false, true, false},
                          {"Stage00", true, true, true}};
    FakeAdSwitch ads;
    const ScopedPort<AdUtilityPort> installed(&ads);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.ads_at_pause ? " on" : " off") + (c.ads_at_resume ? "/on" : "/off"));
        LoadTestStage(c.scene);
        audio->PlayMusic("bgm_main", 0);
        silent->ClearCalls();
        ads.on = c.ads_at_pause;
        engine.ApplicationPause(true);
        const auto& calls = silent->Calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "pause 16"), c.held ? 1 : 0);
        ads.on = c.ads_at_resume;
        engine.ApplicationPause(false);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "resume 16"), c.held ? 1 : 0);
        audio->StopMusic(0);
    }
}

}  // namespace
}  // namespace hoshi::test
