#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ControllerFixture.h"
#include "engine/frame/ScreenManager.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/items/ItemManager.h"
#include "engine/panels/BtnManager.h"
#include "platform/loading/SceneManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/space/BoxCollider2D.h"
#include "scenes/SelectManager.h"
#include "stages/ShippedStageFixture.h"
#include "stages/StageConventions.h"
#include "stages/stage06/BoxInputSt06.h"
#include "stages/stage06/Manager06.h"

namespace hoshi::test {
namespace {

const std::string kLockView = "UP_st6_up_uta_box2_input";
const std::string kBoxView = "UP_scr05_box";
const std::string kLid = "StageFrame/UpScreen/UP_scr05_box/scr05_box_futa";
const std::string kBoxOpen = "StageFrame/UpScreen/UP_scr05_box/scr05_box_open";
const std::string kCanOpen = "StageFrame/UpScreen/UP_scr00_kan/scr00_kanopen";
const std::string kMapInCan = kCanOpen + "/scr00_kan_in_map";
const std::string kCanOpener = "item_kankiri";
const std::string kMusicBox = "item_oto_box";
const std::string kMap = "item_map";

class Manager06Test : public ShippedStageFixture {
protected:
    Manager06Test() : ShippedStageFixture("Stage06") {}

    Manager06& Game() { return *static_cast<Manager06*>(stage); }
    BoxInputSt06& Lock() {
        return *Path("StageFrame/UpScreen/" + kLockView)->GetComponent<BoxInputSt06>();
    }
    // The song box's lock opened, as a player reaches it: box, lid, buttons.
    void OpenLockView() {
        stage->OnUpCommon(kBoxView);
        Game().ActionBox();
        Frames(1);
    }
    // Presses one button the way the scene's relay does, then waits until the row is back.
    void Press(int button) {
        Lock().OnBtn(button);
        for (int i = 0; i < 60 && !RowEnabled(); ++i) Frames(1);
    }
    bool RowEnabled() {
        for (platform::Component* col : Lock().btncols)
            if (!col->Enabled()) return false;
        return true;
    }
    bool ClearSaved() { return platform::PrefStore::Default().GetString("ClearStage6", "") == "Clear"; }
    // The chain from the lock on: the right four, the lid, the photo, the close tap.
    void OpenTheBoxAndTakeThePhoto() {
        stage->UpscreenClose(true);
        OpenLockView();
        for (const int button : {4, 3, 1, 2}) Press(button);
        Seconds(0.6f);
        ASSERT_EQ(TopView(), kBoxView) << "the opened lock goes back to the box";
        stage->TextClose();
        Game().ActionBox();
        ASSERT_TRUE(Shown(kBoxOpen));
        Game().GetPhot();
        Frames(2);
        Back();
        Seconds(Manager06::kClearWait + 1.0f + 0.5f + 0.2f);
    }
};

// The four presses on the shipped scene, buttons numbered 1 to 4 from the left (星 風 空 花);
// the school song sings 花 空 星 風, so 4 3 1 2.
TEST_F(Manager06Test, TheSongBoxOpensOnlyToTheSongsOrder) {
    struct Row {
        std::string name;
        std::vector<int> presses;
        bool opens;
        int errors;
        std::string dialogue;
    };
    const std::vector<Row> rows = {
        {"the song's order", {4, 3, 1, 2}, true, 0, "共通セリフ 2"},
        {"left to right", {1, 2, 3, 4}, false, 1, "共通セリフ 4"},
        {"three right presses: 4 3 1 with the fourth slot still 1", {4, 3, 1}, false, 0, ""},
        {"a wrong four, then the song's order", {2, 2, 2, 2, 4, 3, 1, 2}, true, 1, "共通セリフ 2"},
        {"the right four reversed", {2, 1, 3, 4}, false, 1, "共通セリフ 4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reload();
        OpenLockView();
        ASSERT_EQ(TopView(), kLockView);
        for (std::size_t i = 0; i < row.presses.size(); ++i) {
            Press(row.presses[i]);
            if (i + 4 < row.presses.size()) stage->TextClose();  // the first attempt's remark
        }
        Seconds(0.6f);
        EXPECT_EQ(Lock().isok, row.opens);
        EXPECT_EQ(Plays("open_lock"), row.opens ? 1 : 0);
        EXPECT_EQ(Plays("error"), row.errors);
        EXPECT_EQ(Plays("tap"), static_cast<int>(row.presses.size()));
        EXPECT_EQ(Dialogue(), row.dialogue);
        EXPECT_EQ(TopView(), row.opens ? kBoxView : kLockView);
        stage->TextClose();
        // The lid: the buttons again while shut, the open box once the lock gave way.
        stage->UpscreenClose(true);
        stage->OnUpCommon(kBoxView);
        Game().ActionBox();
        Frames(2);
        EXPECT_EQ(Shown(kBoxOpen), row.opens);
        EXPECT_EQ(Shown(kLid), !row.opens);
        EXPECT_EQ(TopView(), row.opens ? kBoxView : kLockView);
        EXPECT_EQ(Plays("put"), row.opens ? 1 : 0);
    }
}

// The row is off 0.2 s after one of the first three presses and 0.7 s after a fourth.
TEST_F(Manager06Test, TheButtonsComeBackSoonerAfterAPressThanAfterAWrongFour) {
    OpenLockView();
    for (int press = 0; press < 3; ++press) {
        Lock().OnBtn(2);
        Seconds(0.15f);
        EXPECT_FALSE(RowEnabled());
        Seconds(0.1f);
        EXPECT_TRUE(RowEnabled());
    }
    Lock().OnBtn(2);
    Seconds(0.65f);
    EXPECT_FALSE(RowEnabled());
    Seconds(0.1f);
    EXPECT_TRUE(RowEnabled());
    EXPECT_EQ(Lock().pushcount, 0);
    EXPECT_EQ(Lock().btncnt, std::vector<int>({1, 1, 1, 1}));
}

// Leaving the lock with half an attempt made: coming back, the song's order opens it (the
// presses before the back tap would otherwise fill the first slots of the next attempt).
TEST_F(Manager06Test, BackingOutOfTheLockStartsTheAttemptOver) {
    OpenLockView();
    Press(4);
    Press(3);
    Back();
    EXPECT_EQ(TopView(), kBoxView);
    EXPECT_EQ(Lock().pushcount, 0);
    Game().ActionBox();
    for (const int button : {4, 3, 1, 2}) Press(button);
    Seconds(0.6f);
    EXPECT_TRUE(Lock().isok);
    EXPECT_EQ(Plays("error"), 0);
}

// The right four with a back tap during the half-second hold: the lock waits for its view and
// opens when the player comes back.
TEST_F(Manager06Test, TheRightFourHeldThroughABackTapOpensOnReturn) {
    OpenLockView();
    for (const int button : {4, 3, 1}) Press(button);
    Lock().OnBtn(2);
    Seconds(0.2f);
    Back();
    Seconds(1);
    EXPECT_FALSE(Lock().isok);
    Game().ActionBox();
    Seconds(0.6f);
    EXPECT_TRUE(Lock().isok);
}

// Each item tried where it does not belong: the gimmick does what it does without it, and the
// item stays in the bar and in hand.
TEST_F(Manager06Test, ItemsInTheWrongPlaceChangeNothing) {
    struct Row {
        std::string item;
        std::string where;
        std::function<void()> tap;
        std::string dialogue;
        std::string view;
    };
    const std::vector<Row> rows = {
        {kMusicBox, "the can", [&] { stage->OnUpCommon("UP_scr00_kan"); Game().ActionKan(); }, "ステージ06セリフ 0", "UP_scr00_kan"},
        {kMap, "the can", [&] { stage->OnUpCommon("UP_scr00_kan"); Game().ActionKan(); }, "ステージ06セリフ 0", "UP_scr00_kan"},
        {kCanOpener, "the song box's lid", [&] { stage->OnUpCommon(kBoxView); Game().ActionBox(); }, "", kLockView},
        {kMusicBox, "the song box's lid", [&] { stage->OnUpCommon(kBoxView); Game().ActionBox(); }, "", kLockView},
        {kCanOpener, "the lock's buttons", [&] { OpenLockView(); for (int b : {4, 3, 1, 2}) Press(b); Seconds(0.6f); }, "共通セリフ 2", kBoxView},
        {kCanOpener, "the school song", [&] { Game().TaikukanKouka(); }, "共通セリフ 32", "UP_bg2_up_taikukan_kouka"},
        {kMap, "the gym's stage", [&] { Game().TaikukanFast(); }, "ステージ06セリフ 6", "UP_bg2_up_taikukan2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item + " on " + row.where);
        Reload();
        HoldItem(row.item);
        row.tap();
        Frames(2);
        EXPECT_EQ(Dialogue(), row.dialogue);
        EXPECT_EQ(TopView(), row.view);
        EXPECT_FALSE(Shown(kCanOpen));
        EXPECT_EQ(Plays("can_open"), 0);
        EXPECT_TRUE(InBar(row.item));
        EXPECT_TRUE(ItemInHand(*stage, row.item));
    }
}

// The can opener opens the can and is used up; the map lies inside, and taking it holds the
// toolbar for the paper's sound.
TEST_F(Manager06Test, TheCanOpenerOpensTheCanAndTheMapIsTakenFromIt) {
    stage->OnUpCommon("UP_scr00_kan");
    Game().ActionKan();
    EXPECT_EQ(Dialogue(), "ステージ06セリフ 0") << "no can opener in hand: they say what would open it";
    EXPECT_FALSE(Shown(kCanOpen));
    stage->TextClose();

    HoldItem(kCanOpener);
    Game().ActionKan();
    Frames(2);
    EXPECT_TRUE(Shown(kCanOpen));
    EXPECT_EQ(Plays("can_open"), 1);
    EXPECT_FALSE(InBar(kCanOpener));
    EXPECT_EQ(Dialogue(), "共通セリフ 2");
    stage->TextClose();

    Game().GetMap();
    Frames(3);
    EXPECT_TRUE(InBar(kMap));
    EXPECT_FALSE(Shown(kMapInCan));
    EXPECT_EQ(TopView(), kMap);
    EXPECT_EQ(Dialogue(), "アイテムゲット時St06 4");
    EXPECT_EQ(Plays("open_paper"), 1);
    EXPECT_EQ(Plays("get"), 1);
    EXPECT_TRUE(stage->up_screen->allblocker->ActiveSelf());
    Seconds(Manager06::kMapPause);
    EXPECT_FALSE(stage->up_screen->allblocker->ActiveSelf());
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Top"));
}

TEST_F(Manager06Test, TheVaultingBoxGivesTheCanOpenerAndTheMusicBox) {
    struct Row {
        void (Manager06::*take)();
        std::string item, on_screen, in_view, dialogue;
    };
    const std::string screen = "Screens/Screen_05/UP_scr05_tobibako/";
    const std::string view = "StageFrame/UpScreen/UP_scr05_tobibako/";
    const std::vector<Row> rows = {
        {&Manager06::GetKankiri, kCanOpener, screen + "scr05_kankiri_obj", view + "scr05_kankiri_obj_up", "アイテムゲット時St06 0"},
        {&Manager06::GetHako, kMusicBox, screen + "scr05_hako_obj", view + "scr05_hako_obj_up", "アイテムゲット時St06 2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        Reload();
        stage->OnUpCommon("UP_scr05_tobibako");
        (Game().*row.take)();
        Frames(2);
        EXPECT_TRUE(InBar(row.item));
        EXPECT_FALSE(Shown(row.on_screen));
        EXPECT_FALSE(Shown(row.in_view));
        EXPECT_EQ(TopView(), row.item);
        EXPECT_EQ(Dialogue(), row.dialogue);
        EXPECT_EQ(Plays("get"), 1);
    }
}

// The gym's stage speaks on the first visit only; the school song board every time, and
// closing its remark leaves the song on the screen.
TEST_F(Manager06Test, TheStageSpeaksOnceAndTheSongEveryTime) {
    for (const std::string want : {"ステージ06セリフ 6", ""}) {
        SCOPED_TRACE(want);
        Game().TaikukanFast();
        EXPECT_EQ(TopView(), "UP_bg2_up_taikukan2");
        EXPECT_EQ(Dialogue(), want);
        if (!want.empty()) {
            stage->btn->BtnClose();
            Frames(2);
        }
        Game().TaikukanKouka();
        EXPECT_EQ(Dialogue(), "共通セリフ 32");
        stage->btn->BtnClose();
        Frames(2);
        EXPECT_EQ(TopView(), "UP_bg2_up_taikukan_kouka") << "the remark's close keeps the song open";
        Back();
        EXPECT_EQ(TopView(), "UP_bg2_up_taikukan2");
        Back();
        EXPECT_EQ(TopView(), "");
    }
}

// The move buttons lead between the two screens: right from the storeroom, centre back.
TEST_F(Manager06Test, TheMoveButtonsLeadBetweenTheStoreroomAndTheGym) {
    ASSERT_EQ(stage->screen->now_screen, 5);
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move/Right"));
    stage->btn->BtnMoveRight();
    Seconds(1);
    EXPECT_EQ(stage->screen->now_screen, 0);
    EXPECT_TRUE(Shown("Screens/Screen_00"));
    EXPECT_FALSE(Shown("Screens/Screen_05"));
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move/Center"));
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move/Right"));
    stage->btn->BtnMoveCenter();
    Seconds(1);
    EXPECT_EQ(stage->screen->now_screen, 5);
    EXPECT_TRUE(Shown("Screens/Screen_05"));
}

// The photo: the music box is used up, every view closes for the photo's own, the top bar
// goes; the close tap starts the clear once, however many back taps follow.
TEST_F(Manager06Test, ThePhotoEndsTheStageOnceAndWritesTheClear) {
    HoldItem(kMusicBox);
    OpenTheBoxAndTakeThePhoto();
    EXPECT_FALSE(InBar(kMusicBox));
    EXPECT_TRUE(ClearSaved());
    EXPECT_EQ(platform::PrefStore::Default().GetInt("LastStage", 0), 6);
    for (int i = 0; i < 5; ++i) Back();
    Seconds(3);
    EXPECT_EQ(log.Count("clearstage=6"), 1) << "one clear report";
}

TEST_F(Manager06Test, TakingThePhotoShowsItAloneAndWaitsForTheCloseTap) {
    OpenLockView();
    for (const int button : {4, 3, 1, 2}) Press(button);
    Seconds(0.6f);
    stage->TextClose();
    Game().ActionBox();
    Game().GetPhot();
    Frames(2);
    EXPECT_EQ(TopView(), "UP_st6_up_photo");
    EXPECT_EQ(stage->up_screen->prev_up(), "") << "the other views closed";
    EXPECT_EQ(Dialogue(), "ステージ06セリフ 2");
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Top"));
    EXPECT_FALSE(Shown("StageFrame/UpScreen/UP_scr05_box/scr05_box_open/scr05_box_photo"));
    Seconds(5);
    EXPECT_FALSE(ClearSaved()) << "the clear waits for the close tap";
    stage->btn->BtnTap();
    Seconds(0.5f);
    stage->btn->BtnTap();
    Seconds(3);
    EXPECT_FALSE(ClearSaved()) << "taps that move the remark on are no close taps";
}

// Back taps between every step leave the chain playable.
TEST_F(Manager06Test, BackSpamLeavesTheStageFinishable) {
    auto spam = [&] {
        for (int i = 0; i < 5; ++i) Back();
    };
    stage->OnUpCommon("UP_scr05_tobibako");
    Game().GetKankiri();
    spam();
    stage->OnUpCommon("UP_scr05_tobibako");
    Game().GetHako();
    spam();
    HoldItem(kCanOpener);
    stage->OnUpCommon("UP_scr00_kan");
    Game().ActionKan();
    spam();
    stage->OnUpCommon("UP_scr00_kan");
    Game().GetMap();
    spam();
    Seconds(Manager06::kMapPause);
    EXPECT_FALSE(stage->up_screen->allblocker->ActiveSelf()) << "the map's pause ends even after back taps";
    Game().TaikukanFast();
    Game().TaikukanKouka();
    spam();
    OpenLockView();
    Press(1);
    spam();
    OpenLockView();
    Press(4);
    Press(3);
    Press(1);
    spam();
    OpenTheBoxAndTakeThePhoto();
    EXPECT_TRUE(ClearSaved());
}

// With stage 5 cleared, the stage select opens stage 6's button, and it leads here.
TEST_F(Manager06Test, TheStageSelectLeadsHereOnceStageFiveIsCleared) {
    platform::PrefStore::Default().SetString("ClearStage5", "Clear");
    ASSERT_TRUE(engine.Scenes().LoadNow("Select"));
    Seconds(1.5f);
    platform::SceneObject* button = Path("UI Root/Stages/Stage06");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetComponent<platform::BoxCollider2D>()->Enabled()) << "stage 6 is open";
    engine.Scenes().Find("SelectManager")->GetComponent<SelectManager>()->OnStageBtn(button);
    Seconds(4);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Stage06");
    EXPECT_NE(engine.Scenes().Find("GameManager")->GetComponent<Manager06>(), nullptr);
}

// Stage 5's 「次のステージへ」 loads this stage: a stage-5 scene's "Next" is "Stage06".
class Stage05NextTest : public ControllerFixture {};

TEST_F(Stage05NextTest, StageFivesNextLeadsHere) {
    for (const std::string file : {"scenes/Stage06.json", "text/共通セリフ.json", "text/ステージ06開始.json",
                                   "text/ステージ06セリフ.json", "text/アイテムゲット時St06.json",
                                   "text/アイテム説明St06.json"})
        content.Write(file, ReadRepoContent(file));
    LoadTestStage("Stage05");
    ASSERT_EQ(GameEngine::StageNum(), 5);
    RunStart();
    Manager().StartRoutine(Manager().SceneMove("Next"));
    engine.RunFor(3);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Stage06");
    EXPECT_EQ(GameEngine::StageNum(), 6);
    ASSERT_NE(engine.Scenes().Find("GameManager"), nullptr);
    EXPECT_NE(engine.Scenes().Find("GameManager")->GetComponent<Manager06>(), nullptr);
}

}  // namespace
}  // namespace hoshi::test
