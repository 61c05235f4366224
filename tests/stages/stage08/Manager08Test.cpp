#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "engine/frame/ScreenManager.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/items/ItemManager.h"
#include "engine/panels/BtnManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/panels/UIManager.h"
#include "platform/audio/CueTable.h"
#include "platform/loading/SceneManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/space/BoxCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Screen.h"
#include "stages/ShippedStageFixture.h"
#include "stages/stage08/BoxInputSt08.h"
#include "stages/stage08/Manager08.h"
#include "stages/stage08/ScreenInputSt08.h"
#include "stages/StageConventions.h"

namespace hoshi::test {
namespace {

const std::string kUp = "StageFrame/UpScreen/";
const std::string kBox = kUp + "UP_st8_box/BoxBody/";
const std::string kLid = kBox + "scr08_hokonofuta";
const std::string kBell = kBox + "scr08_hakonosuzu";
const std::string kPaper = kBox + "scr08_box_in_p";
const std::string kBoxTap = kUp + "UP_st8_box/scr08_UP_box_tap";
const std::string kMirrorOnBench = kUp + "UP_st8_benchi/scr05_UP_bench_seat/scr05_mirror_drop";
const std::string kReflection = kUp + "item_mirror/mirror_futo";
const std::string kEnvelopeBack = kUp + "UP_futou_anim/futo_back";
const std::string kEnvelopeOpen = kEnvelopeBack + "/futo_open";
const std::string kTree = "Screens/Screen_06/scr06_sorumi";
const std::string kSchedule = "Screens/Screen_07/scr07gyouji";
const std::string kTextFrame = "StageFrame/UI Root/Toolbar/Bottom/TextFrame";

class Manager08Test : public ShippedStageFixture {
protected:
    Manager08Test() : ShippedStageFixture("Stage08") {}

    Manager08& Game() { return *static_cast<Manager08*>(stage); }
    UI_Toolbar& Tool() { return *stage->ui->tool; }
    bool ClearSaved() { return platform::PrefStore::Default().GetString("ClearStage8", "") == "Clear"; }
    bool EndingAsked() { return log.Contains("SceneMove: \"Ending\""); }
    // Whether the object's touch area is on (its screen may be one not shown now).
    bool Touchable(const std::string& path) {
        platform::SceneObject* o = Path(path);
        if (!o || !o->ActiveSelf()) return false;
        auto* area = o->GetComponent<platform::BoxCollider>();
        return area && area->Enabled();
    }
    // Takes an item of the bar in hand, as a tap on its slot does.
    void Hold(const std::string& item) {
        const auto& slots = stage->item->box_state;
        const auto at = std::find(slots.begin(), slots.end(), item);
        ASSERT_NE(at, slots.end()) << item << " is not in the bar";
        stage->ItemSelect(static_cast<int>(at - slots.begin()));
        Frames(1);
    }
    // Presses whatever of 「次へ」, 「もどる」 and 「閉じる」 the player can see, as often as asked.
    void PressVisibleBackAndClose(int times) {
        for (int i = 0; i < times; ++i) {
            if (Tool().action.btn_tap && Tool().action.btn_tap->ActiveInHierarchy()) stage->btn->BtnTap();
            Frames(2);
            if (Tool().action.btn_back && Tool().action.btn_back->ActiveInHierarchy()) stage->btn->BtnBack();
            Frames(2);
            if (Tool().action.btn_close && Tool().action.btn_close->ActiveInHierarchy()) stage->btn->BtnClose();
            Frames(2);
        }
    }
    // A close tap, as the frame's 「閉じる」 does it.
    void Close() {
        stage->btn->BtnClose();
        Frames(2);
    }

    // The mirror from the altar, laid on the bench.
    void MirrorOnBench() {
        stage->OnUpCommon("UP_st8_naka1");
        Game().GetMirror();
        stage->UpscreenClose(true);
        Hold("item_mirror");
        stage->OnScrTapMove(5);
        Seconds(1);
        stage->OnUpCommon("UP_st8_benchi");
        Game().ActionBenchi();
    }
    // The mirror's four close taps, each with the time its step takes.
    void ReadTheLetter() {
        Close();
        Close();
        Seconds(0.6f);
        Close();
        Seconds(2.1f);
        Close();
        Seconds(6.5f);
    }
    // The lantern from the storehouse, spread and hung in the hall.
    void LightTheHall() {
        stage->OnUpCommon("UP_st8_chouchin");
        Game().GetChouchin();
        stage->UpscreenClose(true);
        stage->OnUpCommon("item_chochin1");
        Game().OpenChouchin();
        stage->UpscreenClose(true);
        Hold("item_chochin2");
        stage->OnUpCommon("UP_st8_chouchintate");
        Game().SetChouchin();
        Seconds(5.2f);
        stage->UpscreenClose(true);
    }
    // The box's dials set to 2 3 4 6 and held for the lock's wait.
    void OpenTheDials() {
        stage->OnUpCommon("UP_st8_box");
        Game().HakoActionClollider();
        ASSERT_EQ(TopView(), "UP_st8_last_box_input");
        auto* dials = Path(kUp + "UP_st8_last_box_input")->GetComponent<BoxInputSt08>();
        const int turns[] = {2, 3, 4, 6};
        for (int dial = 0; dial < 4; ++dial)
            for (int i = 0; i < turns[dial]; ++i) dials->OnBtn(dial);
        Seconds(0.6f);
        stage->TextClose();
        stage->UpscreenBack();
    }
};

// The box answers its taps in a fixed order: the dials until they are open, then the lid,
// the bell, the paper, and after the paper nothing.
TEST_F(Manager08Test, TheBoxRowsGoInOrder) {
    struct Row {
        std::string tap;
        std::string top_view;   // after the tap
        bool lid, bell, paper;  // shown after the tap
        std::string cue;        // started by the tap ("" none)
    };
    const std::vector<Row> rows = {
        {"lock shut: the dials open", "UP_st8_last_box_input", true, true, true, ""},
        {"lock open: the lid comes off", "UP_st8_box", false, true, true, "kapa"},
        {"the bell is taken before the paper", "UP_st8_suzu", false, false, true, "get"},
        {"then the paper", "item_kami", false, false, false, "get"},
        {"then nothing", "UP_st8_box", false, false, false, ""},
    };
    stage->OnUpCommon("UP_st8_box");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.tap);
        if (i == 1) OpenTheDials();
        silent->ClearCalls();
        Game().HakoActionClollider();
        Frames(2);
        EXPECT_EQ(TopView(), row.top_view);
        EXPECT_EQ(Shown(kLid), row.lid);
        EXPECT_EQ(Shown(kBell), row.bell);
        EXPECT_EQ(Shown(kPaper), row.paper);
        for (const char* cue : {"kapa", "get"}) EXPECT_EQ(Plays(cue), row.cue == cue ? 1 : 0) << cue;
        if (row.top_view == "UP_st8_last_box_input") stage->UpscreenBack();
        if (row.top_view == "UP_st8_suzu" || row.top_view == "item_kami") {
            Close();
            if (row.top_view == "item_kami") {
                // The closing lines over the bell; close them only at the end of the stage.
                EXPECT_EQ(Dialogue(), "ステージ08クリア 0");
                stage->TextClose();
                stage->UpscreenClose(true);
                stage->OnUpCommon("UP_st8_box");
            }
        }
    }
}

// The bell's view closes back into the box's close-up, where the paper is in reach: the
// toolbar is hidden then, so the box's own tap is the only way on, and it leads to the end.
TEST_F(Manager08Test, AfterTheBellThePlayerAlwaysGetsOut) {
    struct Row {
        std::string way;
        std::function<void()> leave_the_bell;
    };
    const std::vector<Row> rows = {
        {"close after reading the line", [&] { Seconds(2); Close(); }},
        {"close at once", [&] { Close(); }},
        {"close, then a look at an item in the bar and back", [&] {
             Close();
             HoldItem("item_paper");
             Hold("item_paper");
             ASSERT_EQ(TopView(), "item_paper");
             Back();
         }},
        {"the tap button until it closes", [&] {
             for (int i = 0; i < 10 && Dialogue() != ""; ++i) {
                 stage->btn->BtnTap();
                 Seconds(2);
             }
             if (Dialogue() != "") Close();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.way);
        Reload();
        OpenTheDials();
        Game().HakoActionClollider();
        Game().HakoActionClollider();
        ASSERT_EQ(TopView(), "UP_st8_suzu");
        EXPECT_FALSE(stage->up_screen->allblocker->ActiveSelf()) << "the bell's close button must take a tap";
        EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Action"));
        row.leave_the_bell();
        EXPECT_EQ(TopView(), "UP_st8_box");
        EXPECT_FALSE(stage->up_screen->allblocker->ActiveSelf());
        EXPECT_TRUE(Touchable(kBoxTap)) << "the paper must be in reach";
        EXPECT_TRUE(Shown(kPaper));
        Game().HakoActionClollider();
        EXPECT_EQ(TopView(), "item_kami");
        Close();
        EXPECT_EQ(TopView(), "UP_st8_suzu");
        EXPECT_EQ(Dialogue(), "ステージ08クリア 0");
        Close();
        Seconds(Manager08::kWhiteOut + 3);
        EXPECT_TRUE(ClearSaved());
        EXPECT_TRUE(EndingAsked());
    }
}

// The mirror's progress moves one step per close tap; close taps while its routines run are
// not steps, and the tap that starts a routine does not also take the step after it.
TEST_F(Manager08Test, TheMirrorMovesOneStepPerTapAndNeverDuringItsRoutines) {
    MirrorOnBench();
    EXPECT_TRUE(Shown(kMirrorOnBench));
    EXPECT_EQ(Dialogue(), "ステージ08セリフ 4");
    EXPECT_FALSE(stage->up_screen->allblocker->ActiveSelf()) << "the close button must take a tap";

    Close();
    EXPECT_EQ(TopView(), "item_mirror");
    EXPECT_TRUE(Shown(kReflection));
    EXPECT_EQ(Dialogue(), "ステージ08セリフ 6");

    Close();
    for (int i = 0; i < 3; ++i) Close();  // during the half second before the envelope
    Seconds(0.6f);
    EXPECT_EQ(TopView(), "UP_futou_anim");
    EXPECT_EQ(Dialogue(), "アイテムゲット時St08 0");
    EXPECT_FALSE(Shown(kEnvelopeBack)) << "a tap during the routine took the next step";

    Close();
    EXPECT_TRUE(Shown(kEnvelopeBack));
    for (int i = 0; i < 3; ++i) {
        Seconds(0.5f);
        Close();  // while the envelope opens
    }
    Seconds(1.0f);
    EXPECT_TRUE(Shown(kEnvelopeOpen));
    EXPECT_EQ(TopView(), "item_paper");
    EXPECT_EQ(Dialogue(), "ステージ08セリフ 8");
    EXPECT_TRUE(InBar("item_paper"));
    EXPECT_EQ(stage->screen->now_screen, 5) << "a tap during the routine carried the two off";
    EXPECT_FALSE(Touchable(kTree));

    Close();
    Seconds(6.5f);
    EXPECT_EQ(stage->screen->now_screen, 6);
    EXPECT_TRUE(Touchable(kTree));
    EXPECT_FALSE(Shown(kMirrorOnBench));
    EXPECT_EQ(Dialogue(), "ステージ08セリフ 12");
    EXPECT_TRUE(InBar("item_mirror")) << "the mirror stays in the bar";
    Close();
    // Nothing of the mirror is left to step: the bench is done.
    stage->OnUpCommon("UP_st8_benchi");
    Game().ActionBenchi();
    EXPECT_EQ(Dialogue(), "");
}

// ScreenInputSt08 in the shipped shrine: three presses decide; 5 2 5 (buttons 4 1 4) opens the
// shrine's doors, anything else is dropped silently and the next three presses start afresh.
TEST_F(Manager08Test, TheShrinesBellsTakeFiveTwoFiveAsOneSequence) {
    struct Row {
        std::string presses;
        std::vector<int> buttons;
        bool opens;
    };
    const std::vector<Row> rows = {
        {"4 1 4", {4, 1, 4}, true},
        {"4 1 3", {4, 1, 3}, false},
        {"4 1", {4, 1}, false},
        {"1 4 1, then 4: the wrong three are gone", {1, 4, 1, 4}, false},
        {"3 3 3, then 4 1 4", {3, 3, 3, 4, 1, 4}, true},
        {"0 0 0 0 0 0", {0, 0, 0, 0, 0, 0}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.presses);
        Reload();
        Game().YashiroZoomUp();
        auto* bells = Path(kUp + "UP_st8_yashiro")->GetComponent<ScreenInputSt08>();
        ASSERT_NE(bells, nullptr);
        for (std::size_t i = 0; i < row.buttons.size(); ++i) {
            bells->OnBtn(row.buttons[i]);
            Seconds((i + 1) % 3 == 0 ? 0.7f : 0.15f);
        }
        EXPECT_EQ(bells->isclear, row.opens);
        EXPECT_EQ(Plays("open_lock"), row.opens ? 1 : 0);
        EXPECT_EQ(Plays("error"), 0) << "a wrong sequence is silent";
        EXPECT_EQ(TopView(), row.opens ? "UP_st8_yashiro_open" : "UP_st8_yashiro");
        EXPECT_EQ(Dialogue(), row.opens ? "ステージ08セリフ 18" : "");
    }
}

// The bench without the mirror, the stand with the folded lantern: a remark, and no change.
TEST_F(Manager08Test, WrongThingsOnlySpeak) {
    struct Row {
        std::string what;
        std::string hand;
        std::string view;
        void (Manager08::*action)();
        std::string dialogue;
    };
    const std::vector<Row> rows = {
        {"the bench, nothing in hand", "", "UP_st8_benchi", &Manager08::ActionBenchi, "共通セリフ 28"},
        {"the bench, the letter in hand", "item_paper", "UP_st8_benchi", &Manager08::ActionBenchi, "共通セリフ 28"},
        {"the stand, the folded lantern", "item_chochin1", "UP_st8_chouchintate", &Manager08::SetChouchin, "ステージ08セリフ 21"},
        {"the stand, nothing in hand", "", "UP_st8_chouchintate", &Manager08::SetChouchin, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reload();
        if (!row.hand.empty()) HoldItem(row.hand);
        stage->OnUpCommon(row.view);
        (Game().*row.action)();
        Frames(2);
        EXPECT_EQ(Dialogue(), row.dialogue);
        EXPECT_FALSE(Shown(kMirrorOnBench));
        EXPECT_FALSE(Shown(kSchedule));
        EXPECT_EQ(Plays("put"), 0);
    }
}

// The storehouse's remark comes with the first arrival, the shrine's with its first opening.
TEST_F(Manager08Test, FirstVisitRemarksComeOnce) {
    for (const std::string want : {"ステージ08セリフ 14", ""}) {
        stage->OnScrTapMove(8);
        Seconds(1);
        EXPECT_EQ(Dialogue(), want);
        stage->UpscreenClose(true);
        stage->OnScrTapMove(7);
        Seconds(1);
    }
    for (const std::string want : {"ステージ08セリフ 16", ""}) {
        Game().YashiroZoomUp();
        EXPECT_EQ(TopView(), "UP_st8_yashiro");
        EXPECT_EQ(Dialogue(), want);
        stage->UpscreenClose(true);
    }
}

TEST_F(Manager08Test, TheLanternLightsTheHallAndShowsTheSchedule) {
    EXPECT_FALSE(Touchable("Screens/Screen_08/UP_st8_box")) << "the box is dark until the lantern is taken";
    stage->OnUpCommon("UP_st8_chouchin");
    Game().GetChouchin();
    EXPECT_TRUE(Touchable("Screens/Screen_08/UP_st8_box"));
    EXPECT_EQ(TopView(), "item_chochin1");
    EXPECT_EQ(Dialogue(), "アイテムゲット時St08 4");
    stage->UpscreenClose(true);
    stage->OnUpCommon("item_chochin1");
    Game().OpenChouchin();
    EXPECT_FALSE(InBar("item_chochin1"));
    EXPECT_TRUE(InBar("item_chochin2"));
    EXPECT_EQ(TopView(), "item_chochin2");
    stage->UpscreenClose(true);
    Hold("item_chochin2");
    stage->OnUpCommon("UP_st8_chouchintate");
    Game().SetChouchin();
    EXPECT_EQ(TopView(), "") << "back to the hall to watch it light up";
    EXPECT_FALSE(InBar("item_chochin2"));
    EXPECT_TRUE(stage->up_screen->allblocker->ActiveSelf());
    Seconds(5.2f);
    EXPECT_TRUE(Shown(kSchedule));
    EXPECT_FALSE(Shown("Screens/Screen_07/scr07_change_back01"));
    EXPECT_EQ(Plays("chochin"), 1);
    EXPECT_EQ(Dialogue(), "ステージ08セリフ 23");
    EXPECT_FALSE(stage->up_screen->allblocker->ActiveSelf());
    stage->UpscreenClose(true);
    Game().GetGyouji();
    EXPECT_FALSE(Shown(kSchedule));
    EXPECT_TRUE(InBar("item_gyoujihyou"));
    EXPECT_EQ(Dialogue(), "アイテムゲット時St08 6");
}

// Every back and close the player can see, pressed again and again between the steps, leaves
// the chain playable to the ending, with the clear saved.
TEST_F(Manager08Test, BackSpamLeavesTheStageFinishable) {
    auto spam = [&] {
        PressVisibleBackAndClose(5);
        Seconds(0.3f);
    };
    spam();
    MirrorOnBench();
    for (int step = 0; step < 4; ++step) {
        spam();
        Seconds(2.2f);
    }
    Seconds(6.5f);
    ASSERT_EQ(stage->screen->now_screen, 6);
    spam();
    LightTheHall();
    spam();
    OpenTheDials();
    spam();
    stage->OnUpCommon("UP_st8_box");
    Game().HakoActionClollider();
    spam();
    stage->OnUpCommon("UP_st8_box");
    Game().HakoActionClollider();
    spam();
    ASSERT_EQ(TopView(), "UP_st8_box");
    Game().HakoActionClollider();
    ASSERT_EQ(TopView(), "item_kami");
    // The paper's remark, the closing lines and their close, with every press in between.
    for (int i = 0; i < 10; ++i) {
        PressVisibleBackAndClose(1);
        Seconds(1);
    }
    Seconds(Manager08::kWhiteOut + 3);
    EXPECT_TRUE(ClearSaved());
    EXPECT_EQ(platform::PrefStore::Default().GetInt("LastStage", 0), 8);
    EXPECT_TRUE(EndingAsked());
    EXPECT_TRUE(log.Contains("clearstage=8"));
}

// Stage 7's scene is built elsewhere: a copy of the content with a stand-in stage 7 (the
// template stage under its name) is where its 「次のステージへ」 is pressed.
class StageSevenStandIn : public ::testing::Test {
protected:
    TestContent data;
    platform::Engine engine{platform::EngineOptions{data.DirString()}};
    platform::UiSystem ui_system;
    std::unique_ptr<platform::Audio> audio;

    StageSevenStandIn() {
        std::filesystem::copy(RepoContent(), data.Dir(), std::filesystem::copy_options::recursive);
        data.Write("scenes/Stage07.json", ReadRepoContent("scenes/Stage00.json"));
        RegisterAllTypes();
        platform::Screen::Reset();
        engine.AddSystem(&ui_system);
        platform::PrefStore::SetDefault(platform::PrefStore::Open(data.Dir() / "prefs.sqlite"));
        audio = std::make_unique<platform::Audio>(platform::CueTable::Load(RepoContent() + "/sound/cues.json"),
                                                  std::make_unique<platform::SilentAudioBackend>());
        engine.AddSystem(audio.get());
    }
    ~StageSevenStandIn() override {
        engine.RemoveSystem(audio.get());
        audio.reset();
        platform::PrefStore::SetDefault(nullptr);
        engine.RemoveSystem(&ui_system);
        platform::Screen::Reset();
    }
};

TEST_F(StageSevenStandIn, StageSevensNextLeadsToStageEight) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Stage07"));
    GameManager* seven = engine.Scenes().Find("Controller")->GetComponent<GameManager>();
    ASSERT_NE(seven, nullptr);
    ASSERT_EQ(GameEngine::StageNum(), 7);
    seven->StartRoutine(seven->SceneMove("Next"));
    for (int i = 0; i < 180; ++i) engine.StepFixed();
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Stage08");
    EXPECT_NE(engine.Scenes().Find("GameManager")->GetComponent<Manager08>(), nullptr);
}

}  // namespace
}  // namespace hoshi::test
