#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/frame/ScreenManager.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/items/ItemManager.h"
#include "engine/panels/BtnManager.h"
#include "engine/panels/BtnManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/Component.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/space/BoxCollider.h"
#include "stages/ShippedStageFixture.h"
#include "stages/StageConventions.h"
#include "stages/stage03/BoxInputSt03.h"
#include "stages/stage03/Manager03.h"

namespace hoshi::test {
namespace {

const std::string kStand = "StageFrame/UpScreen/UP_scr02_kasatate";
const std::string kHatch = "StageFrame/UpScreen/UP_scr02_unfloor";
const std::string kLid = kHatch + "/scr02_unfloor_futa";
const std::string kScrew = kLid + "/scr02_unfloor_neji";
const std::string kDriverInStand = kStand + "/scr02parasoul_driver";
const std::string kBoxLid = "StageFrame/UpScreen/item_box/item_box_futa";
const std::string kString = "StageFrame/UpScreen/UP_scr02_board2/scr02_himo";
const std::string kBoard = "Screens/Screen_02/scr02_white_board";
const std::string kOpenWindow = "Screens/Screen_02/scr02_window/scr02_window_open";
const std::string kUmbrellas[] = {kStand + "/scr02parasoul_01", kStand + "/scr02parasoul_02", kStand + "/scr02parasoul_03"};

class Manager03Test : public ShippedStageFixture {
protected:
    Manager03Test() : ShippedStageFixture("Stage03") {}

    Manager03& Game() { return *static_cast<Manager03*>(stage); }
    BoxInputSt03& Lock() { return *Path("StageFrame/UpScreen/UP_scr02_box2")->GetComponent<BoxInputSt03>(); }
    bool Touchable(const std::string& path) {
        const auto* area = Path(path)->GetComponent<platform::BoxCollider>();
        return area && area->Enabled();
    }
    // The frame's close button, as the dialogue's end shows it.
    void Close() {
        stage->btn->BtnClose();
        Frames(2);
    }
    bool ClearSaved() { return platform::PrefStore::Default().GetString("ClearStage3", "") == "Clear"; }

    // The screwdriver from behind the middle umbrella, in hand, with every view closed again.
    void TakeTheDriver() {
        stage->OnUpCommon("UP_scr02_kasatate");
        Game().KasatateAction(1);
        Game().KasatateAction(3);
        stage->UpscreenClose(true);
        Back();
        TakeInHand("item_driver");
    }
    // Takes an item already in the bar in hand, as its first tap in the bar does.
    void TakeInHand(const std::string& item) {
        const auto& slots = stage->item->box_state;
        const auto slot = std::find(slots.begin(), slots.end(), item) - slots.begin();
        ASSERT_LT(static_cast<std::size_t>(slot), slots.size()) << item << " is not in the bar";
        stage->item->ChangeItemState(static_cast<int>(slot), "use");
    }
    // The screw out and the hatch up; the hatch's view stays open.
    void OpenTheHatch() {
        TakeTheDriver();
        stage->OnUpCommon("UP_scr02_unfloor");
        Game().UnfloorNeji();
        Game().UnfloorNeji();
    }
    // The box's view open on its lock, as the player reaches it from the item bar.
    void AtTheLock() {
        stage->ItemGet("item_box", false, false);
        stage->UpscreenShow("item_box", "upscreen", false);
        Game().InputBoxShow();
        Frames(1);
    }
    void Press(const std::vector<int>& presses) {
        for (const int n : presses) {
            Lock().OnBtn(n);
            Seconds(0.1f);
        }
        Lock().OnOkBtn();
        Frames(1);
    }
    // The string cut with the extended cutter in hand, and the board gone: its remark is up.
    void CutTheString() {
        HoldItem("item_cutter2");
        Game().WhiteBoardAction();
        Game().CutHimoZoom();
        Seconds(2 * Manager03::kCutPause + Manager03::kBoardSlide + 0.2f);
    }
    // The window open and its remark up.
    void OpenTheWindow() {
        CutTheString();
        Back();
        Seconds(Manager03::kWindowOpening + 0.2f);
    }
};

// The box's lock on the shipped scene: only 赤 青 黄 (1, 2, 3) then 決定 opens it; a wrong try
// says so, clears the presses and leaves the box shut.
TEST_F(Manager03Test, TheBoxOpensOnlyToRedBlueYellow) {
    struct Row {
        std::string name;
        std::vector<std::vector<int>> attempts;  // each confirmed
        bool open;
        int errors;
    };
    const std::vector<Row> rows = {
        {"right: 赤 青 黄", {{1, 2, 3}}, true, 0},
        {"wrong: 黄 青 赤", {{3, 2, 1}}, false, 1},
        {"too short: 赤 青", {{1, 2}}, false, 1},
        {"one press too many: 赤 青 黄 赤", {{1, 2, 3, 1}}, false, 1},
        {"a wrong press first spoils it, the next try from the start opens", {{0, 1, 2, 3}, {1, 2, 3}}, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reload();
        AtTheLock();
        ASSERT_EQ(TopView(), "UP_scr02_box2");
        for (std::size_t i = 0; i < row.attempts.size(); ++i) {
            if (TopView() != "UP_scr02_box2") Game().InputBoxShow();
            Press(row.attempts[i]);
            const bool last = i + 1 == row.attempts.size();
            if (!last || !row.open) {
                EXPECT_EQ(Dialogue(), "共通セリフ 4");
                EXPECT_TRUE(Lock().pushes.empty());
                Seconds(0.6f);
                stage->TextClose();
            }
        }
        Frames(1);
        EXPECT_EQ(Plays("error"), row.errors);
        EXPECT_EQ(Plays("open_lock"), row.open ? 1 : 0);
        EXPECT_EQ(Lock().isclear, row.open);
        // Open, the lock gives way to the box's view, whose tap lifts the lid.
        if (TopView() == "UP_scr02_box2") stage->UpscreenBack();
        EXPECT_EQ(TopView(), "item_box");
        Game().InputBoxShow();
        EXPECT_EQ(TopView(), row.open ? "item_box" : "UP_scr02_box2");
        EXPECT_EQ(Shown(kBoxLid), !row.open);
    }
}

// Whatever was pulled or lifted looks as it first did once every view has closed, and not
// before; the screwdriver once taken and the screw once out stay so.
TEST_F(Manager03Test, TheUmbrellasAndTheHatchTurnBackWhenTheViewsClose) {
    struct Row {
        std::string way;
        std::function<void()> leave;
        bool closed;  // every view closed afterwards
    };
    const std::vector<Row> rows = {
        {"back out of the view", [&] { Back(); }, true},
        {"close a remark in the view: it stays open", [&] { Game().OnStageSerif(12); Seconds(0.5f); Close(); }, false},
        {"back from an item's view on top", [&] { stage->UpscreenShow("item_driver", "upscreen", false); Back(); }, false},
        {"back from an item's view on top, then out", [&] { stage->UpscreenShow("item_driver", "upscreen", false); Back(); Back(); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.way);
        Reload();
        stage->OnUpCommon("UP_scr02_kasatate");
        for (int i = 0; i < 3; ++i) Game().KasatateAction(i);
        row.leave();
        EXPECT_EQ(TopView().empty(), row.closed);
        for (const std::string& umbrella : kUmbrellas) EXPECT_EQ(Shown(umbrella), row.closed) << umbrella;

        Reload();
        OpenTheHatch();
        ASSERT_FALSE(Shown(kLid));
        row.leave();
        EXPECT_EQ(Shown(kLid), row.closed);
        EXPECT_FALSE(Shown(kScrew)) << "the screw stays out";
    }
}

// The middle umbrella hides the screwdriver only until it is taken.
TEST_F(Manager03Test, TheScrewdriverDoesNotComeBack) {
    stage->OnUpCommon("UP_scr02_kasatate");
    EXPECT_FALSE(Shown(kDriverInStand));
    Game().KasatateAction(1);
    EXPECT_TRUE(Shown(kDriverInStand));
    Back();
    EXPECT_FALSE(Shown(kDriverInStand)) << "back behind its umbrella";
    stage->OnUpCommon("UP_scr02_kasatate");
    Game().KasatateAction(1);
    Game().KasatateAction(3);
    EXPECT_TRUE(InBar("item_driver"));
    EXPECT_EQ(TopView(), "item_driver");
    EXPECT_EQ(Dialogue(), "アイテムゲット時St03 4");
    stage->UpscreenClose(true);
    Back();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        stage->OnUpCommon("UP_scr02_kasatate");
        Game().KasatateAction(1);
        EXPECT_FALSE(Shown(kDriverInStand));
        Game().KasatateAction(3);
        Back();
    }
    EXPECT_EQ(Plays("get"), 1);
}

// The hatch with and without the screwdriver, in each of its states.
TEST_F(Manager03Test, TheHatchWantsTheScrewdriverOnce) {
    struct Row {
        std::string state;
        std::function<void()> reach;
        bool driver_in_hand;
        std::string dialogue;
        bool screw, lid, inside_touchable;  // after the tap
    };
    const std::vector<Row> rows = {
        {"screwed, bare hands", [] {}, false, "ステージ03セリフ 2", true, true, false},
        {"screwed, the screwdriver in hand", [&] { TakeTheDriver(); }, true, "", false, true, false},
        {"screw out, shut", [&] { TakeTheDriver(); stage->OnUpCommon("UP_scr02_unfloor"); Game().UnfloorNeji(); }, false, "", false, false, true},
        {"screw out, shut again after leaving", [&] { OpenTheHatch(); Back(); stage->OnUpCommon("UP_scr02_unfloor"); }, false, "", false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        Reload();
        row.reach();
        if (TopView() != "UP_scr02_unfloor") stage->OnUpCommon("UP_scr02_unfloor");
        ASSERT_EQ(ItemInHand(*stage, "item_driver"), row.driver_in_hand);
        Game().UnfloorNeji();
        Frames(2);
        EXPECT_EQ(Dialogue(), row.dialogue);
        EXPECT_EQ(Shown(kScrew), row.screw);
        EXPECT_EQ(Shown(kLid), row.lid);
        EXPECT_EQ(Touchable(kHatch + "/scr02_unfloor_grass"), row.inside_touchable);
        EXPECT_EQ(Touchable(kHatch + "/scr02_unfloor_box"), row.inside_touchable);
        EXPECT_FALSE(InBar("item_driver")) << "used up by the screw, or never taken";
    }
}

// The sign's fine print comes close only through the magnifier in hand.
TEST_F(Manager03Test, TheFinePrintWantsTheMagnifierInHand) {
    struct Row {
        std::string hand;
        std::string view, dialogue;
    };
    const std::vector<Row> rows = {
        {"", "UP_scr02_kanban", "ステージ03セリフ 0"},
        {"item_driver", "UP_scr02_kanban", "ステージ03セリフ 0"},
        {"item_glass", "UP_scr02_kanban2", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        Reload();
        if (!row.hand.empty()) HoldItem(row.hand);
        stage->UpscreenShow("UP_scr02_kanban", "upscreen", true);
        Game().KanbanZoom();
        Frames(2);
        EXPECT_EQ(TopView(), row.view);
        EXPECT_EQ(Dialogue(), row.dialogue);
    }
}

// The magnifier's view turns to its tag and back to its body on every back or close tap.
TEST_F(Manager03Test, TheMagnifiersTagTurnsBackOnLeaving) {
    stage->UpscreenShow("UP_scr02_unfloor", "upscreen", false);
    stage->UpscreenShow("item_glass", "upscreen", false);
    Game().ShowTag();
    EXPECT_TRUE(Shown("StageFrame/UpScreen/item_glass/item_grass_tag"));
    EXPECT_FALSE(Shown("StageFrame/UpScreen/item_glass/item_grass_body"));
    Back();
    EXPECT_FALSE(Shown("StageFrame/UpScreen/item_glass/item_grass_tag"));
    EXPECT_TRUE(Shown("StageFrame/UpScreen/item_glass/item_grass_body"));
}

// The cutter from the open box, and its blade pushed out in its own view.
TEST_F(Manager03Test, TheCutterComesFromTheOpenBoxAndItsSliderPushesTheBladeOut) {
    AtTheLock();
    Press({1, 2, 3});
    Game().InputBoxShow();
    ASSERT_FALSE(Shown(kBoxLid));
    Game().GetCutter();
    EXPECT_FALSE(InBar("item_box"));
    EXPECT_TRUE(InBar("item_cutter1"));
    EXPECT_EQ(TopView(), "item_cutter1");
    EXPECT_EQ(stage->up_screen->up_data().size(), 1u) << "the box's views are closed first";
    EXPECT_EQ(Dialogue(), "アイテムゲット時St03 2");
    stage->TextClose();
    const int gets = Plays("get");
    Game().GetCutter2();
    Seconds(0.5f);
    EXPECT_FALSE(InBar("item_cutter1"));
    EXPECT_TRUE(InBar("item_cutter2"));
    EXPECT_EQ(Plays("get") - gets, 1);
    EXPECT_EQ(Plays("cutter"), 1);
    EXPECT_FALSE(Shown("StageFrame/UpScreen/item_cutter1/cutter01"));
    EXPECT_TRUE(Shown("StageFrame/UpScreen/item_cutter1/cutter02"));
    EXPECT_FALSE(Touchable("StageFrame/UpScreen/item_cutter1/item_UP_cutter_slider"));
    EXPECT_EQ(Dialogue(), "");
}

// The string: a remark for each wrong hand; the extended cutter cuts it, and stays.
TEST_F(Manager03Test, TheStringWantsTheBladeOut) {
    struct Row {
        std::string hand;
        std::string dialogue;
        bool cut;
    };
    const std::vector<Row> rows = {
        {"", "ステージ03セリフ 4", false},
        {"item_glass", "ステージ03セリフ 4", false},
        {"item_cutter1", "ステージ03セリフ 6", false},
        {"item_cutter2", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        Reload();
        if (!row.hand.empty()) HoldItem(row.hand);
        Game().WhiteBoardAction();
        Game().CutHimoZoom();
        Frames(2);
        EXPECT_EQ(Dialogue(), row.dialogue);
        EXPECT_EQ(Shown(kString), !row.cut);
        EXPECT_EQ(Shown("Screens/Screen_02/scr02_white_board/scr02_himo_u"), !row.cut);
        EXPECT_EQ(stage->up_screen->allblocker->ActiveSelf(), row.cut);
    }
    Seconds(2 * Manager03::kCutPause + Manager03::kBoardSlide + 0.2f);
    EXPECT_FALSE(Shown(kBoard));
    EXPECT_EQ(TopView(), "");
    EXPECT_EQ(Dialogue(), "ステージ03セリフ 8");
    EXPECT_TRUE(InBar("item_cutter2"));
    EXPECT_EQ(Plays("cutter_kiru"), 1);
    EXPECT_EQ(Plays("board"), 1);
    EXPECT_FALSE(stage->up_screen->allblocker->ActiveSelf()) << "the remark's close button must take a tap";
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Action"));
}

// One closing step per close tap, and none for taps in the middle of a step's routine: the tap
// that starts the window opening does not clear, nor do taps while the board or the window
// move; the window's touch area is off until the window stands open.
TEST_F(Manager03Test, EachCloseTapIsOneStepOfTheClosing) {
    HoldItem("item_cutter2");
    Game().WhiteBoardAction();
    Game().CutHimoZoom();
    Seconds(1.5f);
    for (int i = 0; i < 3; ++i) Back();
    Game().ClearAction();
    Seconds(Manager03::kBoardSlide);
    EXPECT_EQ(Dialogue(), "ステージ03セリフ 8");
    EXPECT_EQ(Plays("window_open"), 0) << "taps while the board slides start nothing";
    EXPECT_FALSE(Touchable(kOpenWindow));

    Back();
    EXPECT_EQ(Plays("window_open"), 1);
    EXPECT_FALSE(Touchable(kOpenWindow)) << "the window is still opening";
    for (int i = 0; i < 3; ++i) Back();
    Game().ClearAction();
    Seconds(Manager03::kWindowOpening + 0.1f);
    EXPECT_EQ(Dialogue(), "ステージ03セリフ 10");
    EXPECT_TRUE(Touchable(kOpenWindow));
    EXPECT_FALSE(stage->up_screen->allblocker->ActiveSelf());
    Seconds(8);
    EXPECT_FALSE(ClearSaved()) << "the tap that opened the window must not also start the clear";
    EXPECT_EQ(Plays("window_open"), 1);

    Back();
    EXPECT_TRUE(stage->up_screen->allblocker->ActiveSelf());
    Seconds(Manager03::kClearWait + 1.0f + 0.6f);
    EXPECT_TRUE(ClearSaved());
    EXPECT_EQ(platform::PrefStore::Default().GetInt("LastStage", 0), 3);
}

// Whichever way the clear is reached, and however often both are tried, it runs once.
TEST_F(Manager03Test, TheStageClearsExactlyOnce) {
    struct Row {
        std::string way;
        std::vector<bool> taps;  // true: the window, false: the close button
    };
    const std::vector<Row> rows = {
        {"close tap", {false}},
        {"the window", {true}},
        {"the window twice", {true, true}},
        {"close tap, then the window", {false, true}},
        {"the window, then close taps", {true, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.way);
        Reload();
        OpenTheWindow();
        for (const bool window : row.taps) {
            if (window)
                Game().ClearAction();
            else
                Back();
            Frames(3);
        }
        EXPECT_FALSE(Touchable(kOpenWindow));
        EXPECT_EQ(Dialogue(), "") << "the window's remark goes with the clear";
        Seconds(Manager03::kClearWait + 1.0f + 0.5f + 3.0f);
        EXPECT_TRUE(ClearSaved());
        EXPECT_EQ(Plays("clear"), 1);
        EXPECT_TRUE(Shown("StageFrame/UI Root/Clear/Panel"));
    }
}

// Back taps between every step and the wrong item at every gimmick leave the chain playable.
TEST_F(Manager03Test, BackSpamAndWrongItemsLeaveTheStageFinishable) {
    auto spam = [&] {
        for (int i = 0; i < 4; ++i) Back();
        Game().UnfloorNeji();
        Game().KanbanZoom();
        Game().CutHimoZoom();
        Game().ClearAction();
        Seconds(0.5f);
        stage->UpscreenClose(true);
        for (int i = 0; i < 4; ++i) Back();
    };
    spam();
    HoldItem("item_glass");
    spam();
    // The screwdriver in hand: the spam's tap on the hatch takes the screw out.
    TakeTheDriver();
    spam();
    ASSERT_FALSE(Shown(kScrew));
    stage->OnUpCommon("UP_scr02_unfloor");
    Game().UnfloorNeji();
    Game().GetGrass();
    spam();
    stage->OnUpCommon("UP_scr02_unfloor");
    Game().UnfloorNeji();
    Game().GetBox();
    spam();
    stage->UpscreenShow("item_box", "upscreen", false);
    Game().InputBoxShow();
    Press({3, 3, 3});
    spam();
    stage->UpscreenShow("item_box", "upscreen", false);
    Game().InputBoxShow();
    Seconds(0.6f);
    Press({1, 2, 3});
    Game().InputBoxShow();
    Game().GetCutter();
    TakeInHand("item_cutter1");
    spam();
    stage->UpscreenShow("item_cutter1", "upscreen", false);
    Game().GetCutter2();
    spam();
    ASSERT_TRUE(InBar("item_cutter2"));
    CutTheString();
    Back();
    Seconds(Manager03::kWindowOpening + 0.2f);
    Back();
    Seconds(Manager03::kClearWait + 2);
    EXPECT_TRUE(ClearSaved());
}

// Stage 2's 「次のステージへ」 loads this stage, which starts on screen 2 with its opening.
TEST_F(Manager03Test, StageTwosNextLeadsHere) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Stage02"));
    GameManager* two = engine.Scenes().Find("GameManager")->GetComponent<GameManager>();
    two->StartRoutine(two->SceneMove("Next"));
    Seconds(3);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Stage03");
    stage = engine.Scenes().Find("GameManager")->GetComponent<Manager03>();
    ASSERT_NE(stage, nullptr);
    Seconds(6);
    EXPECT_EQ(stage->screen->now_screen, 2);
    EXPECT_TRUE(Shown("Screens/Screen_02"));
    EXPECT_EQ(Dialogue(), "ステージ03開始 0");
}

}  // namespace
}  // namespace hoshi::test
