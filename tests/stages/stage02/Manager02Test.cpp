/*
 * Plays through the stage's puzzle on the loaded scene by calling the manager's actions directly,
 * then checks views, item bar, dialogue, cue counts and the saved clear. The steps form a chain:
 * the dry rag is washed under running water, the wet rag cleans padlock and wall, the opened
 * padlock leads to the door, and a last close tap clears the stage. Many results arrive over time,
 * so the tests let seconds pass between an action and its check. Tables of cases reload the stage
 * for each row, so that no row inherits the state of the one before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/frame/ScreenManager.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/items/ItemManager.h"
#include "engine/panels/BtnManager.h"
#include "platform/loading/SceneManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "stages/ShippedStageFixture.h"
#include "stages/stage02/Manager02.h"
#include "stages/StageConventions.h"

namespace hoshi::test {
namespace {

const std::string kTapView = "StageFrame/UpScreen/UP_scr01_jyaguchi";
const std::string kWater = kTapView + "/scr01_jyagu_water";
const std::string kHandle1 = kTapView + "/scr01_jyagus_01";
const std::string kHandle2 = kTapView + "/scr01_jyagus_02";
const std::string kChain = "StageFrame/UpScreen/UP_scr01_door/scr01_nankin_chean";
const std::string kPadlockDirt = kChain + "/scr01_UP_nankin/scr01_dirty";
const std::string kWallDirt = "Screens/Screen_00/scr00_wall/scr00walldirty";
const std::string kDoorOpen = "StageFrame/UpScreen/UP_scr01_genkan/scr01_genkan_open";
const std::string kDummyCentre = "StageFrame/UI Root/Toolbar/Bottom/Move/DamyCenter";
const std::string kCentre = "StageFrame/UI Root/Toolbar/Bottom/Move/Center";
const std::string kDryRag = "item_zoukin1";
const std::string kWetRag = "item_zoukin2";

class Manager02Test : public ShippedStageFixture {
protected:
    Manager02Test() : ShippedStageFixture("Stage02") {}

    // The cast is unchecked and holds only while stage belongs to a Stage02 scene; the test that
    // loads Stage01 looks its managers up afresh instead.
    Manager02& Game() { return *static_cast<Manager02*>(stage); }
    // A tap on the tap, and time for its handle to turn and turn back.
    void TapTheTap() {
        Game().WaterTapAction();
        Seconds(1.1f);
    }
    // A cleaning, and time for the dirt to fade.
    void Wipe(void (Manager02::*cleaning)()) {
        (Game().*cleaning)();
        Seconds(1.1f);
        // Closes the remark a cleaning may have brought, so the next one starts with no dialogue
        // up.
        stage->TextClose();
    }
    // The empty default makes a missing entry read as not cleared.
    bool ClearSaved() { return platform::PrefStore::Default().GetString("ClearStage2", "") == "Clear"; }
};

// The tap, one tap in each of its states; the state is reached by the taps before it.
TEST_F(Manager02Test, TheTapRunsTheWaterFirstAndWashesTheDryRagUnderIt) {
    struct Row {
        std::string state;
        std::function<void()> reach;
        bool water;             // running after the tap
        bool dry, wet;          // in the bar after the tap
        int handle_turns;       // "jyaguchi" cues of the tap
        std::string dialogue;   // as Dialogue() reads it
    };
    // A tap that starts the water sounds the cue twice, for the turn and the turn back; with the
    // water already running it sounds none. The last row expects a tap after the wash to start
    // nothing: no water, no turns, and the wet rag kept.
    const std::vector<Row> rows = {
        {"no water, nothing in hand", [] {}, true, false, false, 2, ""},
        {"no water, the dry rag in hand", [&] { HoldItem(kDryRag); }, true, true, false, 2, ""},
        {"water running, nothing in hand", [&] { TapTheTap(); }, true, false, false, 0, ""},
        {"water running, the dry rag in hand", [&] { HoldItem(kDryRag); TapTheTap(); }, true, false, true, 0, "アイテムゲット時St02 2"},
        {"rag washed, water stopped", [&] { HoldItem(kDryRag); TapTheTap(); TapTheTap(); stage->UpscreenClose(true); Back(); }, false, false, true, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        Reload();
        stage->OnUpCommon("UP_scr01_jyaguchi");
        row.reach();
        // The taps in reach may leave a remark up, and it would be mistaken for the answer of the
        // tap under test.
        stage->TextClose();
        // Counts are compared as differences because reach plays cues of its own: in the third row
        // its tap has already sounded this cue twice, and the tested tap must add 0.
        const int turns_before = Plays("jyaguchi");
        const int washes_before = Plays("zoukin");
        TapTheTap();
        EXPECT_EQ(Shown(kWater), row.water);
        EXPECT_EQ(Sounding("water"), row.water);
        EXPECT_EQ(InBar(kDryRag), row.dry);
        EXPECT_EQ(InBar(kWetRag), row.wet);
        EXPECT_EQ(Plays("jyaguchi") - turns_before, row.handle_turns);
        EXPECT_TRUE(Shown(kHandle1)) << "the handle turns back to where it was";
        EXPECT_FALSE(Shown(kHandle2));
        EXPECT_EQ(Dialogue(), row.dialogue);
        // Of these rows only the wash has a dialogue, so this picks it out for the checks on the
        // new rag's view and the single washing cue.
        if (!row.dialogue.empty()) {
            EXPECT_EQ(TopView(), kWetRag);
            EXPECT_EQ(Plays("zoukin") - washes_before, 1);
        }
    }
}

// Every back or close tap stops the water, so the wash must come before leaving the tap.
TEST_F(Manager02Test, AnyBackOrCloseStopsTheWater) {
    struct Row {
        std::string way;
        std::function<void()> leave;
    };
    // The three ways differ in what lies on top when Back is called: the tap's own view, a remark,
    // or another item's view. The water must stop in each case, even where the tap's view is not
    // the one being left.
    const std::vector<Row> rows = {
        {"back out of the tap's view", [&] { Back(); }},
        {"close a remark over the tap", [&] { Game().OnStageSerif(3); Seconds(0.5f); Back(); }},
        {"back out of the dry rag's own view on top", [&] { stage->UpscreenShow(kDryRag, "upscreen", false); Back(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.way);
        Reload();
        HoldItem(kDryRag);
        stage->OnUpCommon("UP_scr01_jyaguchi");
        TapTheTap();
        // Without running water here, the checks after leaving would pass for nothing.
        ASSERT_TRUE(Shown(kWater));
        row.leave();
        EXPECT_FALSE(Shown(kWater));
        EXPECT_FALSE(Sounding("water"));
        // The rag still in hand at the tap: the first tap only runs the water once more.
        stage->UpscreenClose(true);
        ASSERT_TRUE(ItemInHand(*stage, kDryRag));
        stage->OnUpCommon("UP_scr01_jyaguchi");
        TapTheTap();
        // With the water still on, this tap would have washed the rag. A rag that is still dry
        // shows that leaving reset the tap's state and did not merely hide the water.
        EXPECT_TRUE(InBar(kDryRag));
        EXPECT_FALSE(InBar(kWetRag));
    }
}

// One wet rag does for both; whichever is wiped second uses it up.
TEST_F(Manager02Test, TheSecondCleaningUsesTheWetRagUp) {
    struct Row {
        std::string order;
        // Member pointers let a row list its cleanings in order, so both orders run through the
        // same loop.
        std::vector<void (Manager02::*)()> cleanings;
        bool rag_left;
    };
    const std::vector<Row> rows = {
        {"padlock only", {&Manager02::NankinjyoClean}, true},
        {"wall only", {&Manager02::WallCleaner}, true},
        {"padlock, then wall", {&Manager02::NankinjyoClean, &Manager02::WallCleaner}, false},
        {"wall, then padlock", {&Manager02::WallCleaner, &Manager02::NankinjyoClean}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.order);
        Reload();
        HoldItem(kWetRag);
        for (std::size_t i = 0; i < row.cleanings.size(); ++i) {
            Wipe(row.cleanings[i]);
            // With two cleanings the check runs at i = 0 only, since 0 + 1 < 2 but 1 + 1 is not;
            // after the last one rag_left decides.
            if (i + 1 < row.cleanings.size()) {
                EXPECT_TRUE(InBar(kWetRag)) << "the first cleaning keeps the rag";
            }
        }
        EXPECT_EQ(InBar(kWetRag), row.rag_left);
        EXPECT_EQ(Plays("fuku"), static_cast<int>(row.cleanings.size()));
    }
}

// Follows one wet rag through both cleanings in a single scene, because the last answer depends on
// the wall being clean already.
TEST_F(Manager02Test, CleaningsFadeTheDirtAndTheWallAnswersOnceClean) {
    stage->OnUpCommon("UP_scr01_door");
    HoldItem(kWetRag);
    Game().NankinjyoClean();
    EXPECT_FALSE(Shown(kPadlockDirt));
    EXPECT_EQ(Dialogue(), "") << "the remark waits for the dirt to fade";
    Seconds(1.1f);
    EXPECT_EQ(Dialogue(), "ステージ02セリフ 12");
    stage->UpscreenClose(true);

    Game().WallCleaner();
    Seconds(1.1f);
    EXPECT_FALSE(Shown(kWallDirt));
    EXPECT_EQ(Dialogue(), "") << "wiping the wall has no remark";
    EXPECT_FALSE(InBar(kWetRag));
    // The rag is gone by now, so this also shows that a clean wall answers without one.
    Game().WallCleaner();
    EXPECT_EQ(Dialogue(), "ステージ02セリフ 14") << "the clean wall reads its writing out";
    EXPECT_EQ(TopView(), "Up_Text") << "a remark on the screen goes over the text view";
}

// The padlock and the wall with the wrong rag or none: a remark, and nothing changes.
TEST_F(Manager02Test, WrongRagsOnlySpeak) {
    struct Row {
        std::string hand;
        void (Manager02::*cleaning)();
        std::string dialogue;
    };
    const std::vector<Row> rows = {
        {"", &Manager02::NankinjyoClean, "共通セリフ 8"},
        {kDryRag, &Manager02::NankinjyoClean, "ステージ02セリフ 10"},
        {"", &Manager02::WallCleaner, "共通セリフ 8"},
        {kDryRag, &Manager02::WallCleaner, "ステージ02セリフ 10"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((row.cleaning == &Manager02::WallCleaner ? "wall, " : "padlock, ") + row.hand);
        Reload();
        // The padlock is tried from inside the door's view, while the wall belongs to the screen
        // itself and needs no view open.
        if (row.cleaning == &Manager02::NankinjyoClean) stage->OnUpCommon("UP_scr01_door");
        if (!row.hand.empty()) HoldItem(row.hand);
        (Game().*row.cleaning)();
        Frames(2);
        EXPECT_EQ(Dialogue(), row.dialogue);
        // Both kinds of dirt are checked whichever was tried, so a cleaning that touched the other
        // one would show as well.
        EXPECT_TRUE(Shown(kPadlockDirt));
        EXPECT_TRUE(Shown(kWallDirt));
        EXPECT_EQ(Plays("fuku"), 0);
    }
}

// The first tap leaves the entrance's view on top; later ones open the door's view without a word.
TEST_F(Manager02Test, TheDoorsFirstTapOnlySpeaks) {
    stage->OnUpCommon("UP_scr01_genkan");
    Game().GenkanFarst();
    EXPECT_EQ(Dialogue(), "ステージ02セリフ 6");
    EXPECT_EQ(TopView(), "UP_scr01_genkan");
    stage->TextClose();
    // Two later taps, so that a remark coming back on every other tap would be caught.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE("later tap " + std::to_string(tap));
        Game().GenkanFarst();
        EXPECT_EQ(TopView(), "UP_scr01_door");
        EXPECT_EQ(Dialogue(), "");
        // Returns from the door's view, so the next tap starts from the entrance again.
        stage->UpscreenBack();
    }
}

TEST_F(Manager02Test, TheGymSpeaksOnTheFirstVisitOnly) {
    // The loop body is one visit: the first expects the remark, the second an empty dialogue,
    // while the view must open both times.
    for (const std::string want : {"ステージ02セリフ 18", ""}) {
        Game().TaikukanMove();
        EXPECT_EQ(TopView(), "UP_scr01_taikukan");
        EXPECT_EQ(Dialogue(), want);
        stage->UpscreenClose(true);
    }
}

TEST_F(Manager02Test, TheEmptyDusterSpotAnswers) {
    stage->OnUpCommon("UP_scr01_duster");
    Game().GetScr01Duster();
    EXPECT_TRUE(InBar(kDryRag));
    EXPECT_EQ(TopView(), kDryRag);
    EXPECT_EQ(Dialogue(), "アイテムゲット時St02 0");
    EXPECT_FALSE(Shown("Screens/Screen_01/UP_scr01_duster/scr01_duster_u"));
    // Leaves the rag's view before the spot is tapped again; the second tap must bring a remark
    // and no further "get" cue.
    Back();
    Game().GetScr01Duster();
    EXPECT_EQ(Dialogue(), "ステージ02セリフ 3");
    EXPECT_EQ(Plays("get"), 1);
}

// The dummy centre button stands in for the centre one until the first screen change, which
// hides it and brings the hall's first remark; later moves say nothing.
TEST_F(Manager02Test, TheDummyCentreLeadsToTheHallAndItsRemarkComesOnce) {
    EXPECT_TRUE(Shown(kDummyCentre));
    EXPECT_FALSE(Shown(kCentre));
    stage->btn->BtnMoveCenter();
    Seconds(1);
    EXPECT_EQ(stage->screen->now_screen, 1);
    EXPECT_FALSE(Shown(kDummyCentre));
    EXPECT_TRUE(Shown(kCentre));
    EXPECT_EQ(Dialogue(), "ステージ02セリフ 0");
    EXPECT_EQ(TopView(), "Up_Text");
    Back();
    // The hall is screen 1, so the same button leads to 0, back to 1 and to 0 again, which covers
    // a return to the hall without its remark.
    for (int screen : {0, 1, 0}) {
        SCOPED_TRACE("to screen " + std::to_string(screen));
        stage->btn->BtnMoveCenter();
        Seconds(1);
        EXPECT_EQ(stage->screen->now_screen, screen);
        EXPECT_EQ(Dialogue(), "");
        EXPECT_FALSE(Shown(kDummyCentre));
        EXPECT_TRUE(Shown(kCentre));
    }
}

// The padlock open: each close tap is one step of the closing, however much the door's
// routine does at once when the first of them starts it.
TEST_F(Manager02Test, EachCloseTapIsOneStepOfTheClosing) {
    // The views are stacked in the order a player opens them. Solving the lock must take away only
    // the topmost, which leaves the door's view for the first close tap to step back from.
    stage->OnUpCommon("UP_scr01_genkan");
    stage->OnUpCommon("UP_scr01_door");
    stage->OnUpCommon("UP_scr01_door_lock");
    Game().NankinInputCleaar();
    EXPECT_EQ(TopView(), "UP_scr01_door");
    EXPECT_FALSE(Shown(kChain));
    EXPECT_FALSE(Shown("StageFrame/UpScreen/UP_scr01_genkan/scr01_UP_genkan_door/scr01_nankin_chean_u"));
    EXPECT_FALSE(stage->up_screen->allblocker->ActiveSelf()) << "the close button must take a tap";
    Seconds(0.5f);
    EXPECT_EQ(Plays("jyoumae"), 1) << "effects start on the frame after their request";
    EXPECT_EQ(Dialogue(), "共通セリフ 2");

    Back();
    EXPECT_EQ(TopView(), "UP_scr01_genkan");
    EXPECT_TRUE(stage->up_screen->allblocker->ActiveSelf()) << "no taps while the door opens";
    EXPECT_FALSE(Shown(kDoorOpen));
    // The door stands open within 1.1 seconds of the tap, and by 2.7 seconds in all the remark is
    // up and taps are let through again.
    Seconds(1.1f);
    EXPECT_TRUE(Shown(kDoorOpen));
    EXPECT_EQ(Plays("genkan"), 1);
    Seconds(1.6f);
    EXPECT_EQ(Dialogue(), "ステージ02セリフ 16");
    EXPECT_FALSE(stage->up_screen->allblocker->ActiveSelf());
    // Idle time in which a clear started too early would have the chance to be saved.
    Seconds(8);
    EXPECT_FALSE(ClearSaved()) << "the tap that opened the door must not also start the clear";

    Back();
    EXPECT_TRUE(stage->up_screen->allblocker->ActiveSelf());
    // The wait is built on the manager's own constant plus 1.5 seconds, so it follows a change of
    // that constant.
    Seconds(Manager02::kClearWait + 1.0f + 0.5f);
    EXPECT_TRUE(ClearSaved());
    EXPECT_EQ(platform::PrefStore::Default().GetInt("LastStage", 0), 2);
}

// Back taps between every step and wrong items on every gimmick leave the chain playable.
TEST_F(Manager02Test, BackSpamAndWrongItemsLeaveTheStageFinishable) {
    // Leaves all views, tries each gimmick once with whatever is in hand, waits for what that
    // started, then backs out again. Callers must reopen the views they need afterwards.
    auto spam = [&] {
        for (int i = 0; i < 4; ++i) Back();
        Game().NankinjyoClean();
        Game().WallCleaner();
        Game().WaterTapAction();
        Seconds(1.1f);
        for (int i = 0; i < 4; ++i) Back();
    };
    spam();
    stage->OnUpCommon("UP_scr01_duster");
    Game().GetScr01Duster();
    spam();
    HoldItem(kDryRag);
    // With the dry rag in hand this taps the water only once and then backs out, which stops it,
    // so the rag must still be dry.
    spam();
    stage->OnUpCommon("UP_scr01_jyaguchi");
    HoldItem(kDryRag);
    TapTheTap();
    // The first tap runs the water and this one washes the rag.
    TapTheTap();
    ASSERT_TRUE(InBar(kWetRag));
    spam();
    stage->UpscreenClose(true);
    HoldItem(kWetRag);
    stage->OnUpCommon("UP_scr01_genkan");
    stage->OnUpCommon("UP_scr01_door");
    // The padlock is wiped in its view with the wet rag put in hand again, as the spam before may
    // have changed what is held.
    Wipe(&Manager02::NankinjyoClean);
    ASSERT_FALSE(Shown(kPadlockDirt));
    spam();
    stage->OnUpCommon("UP_scr01_genkan");
    stage->OnUpCommon("UP_scr01_door");
    stage->OnUpCommon("UP_scr01_door_lock");
    Game().NankinInputCleaar();
    Seconds(0.5f);
    Back();
    // Longer than the 2.7 seconds the door takes to open and speak, so the next Back falls after
    // that routine and can start the clear.
    Seconds(3);
    Back();
    Seconds(Manager02::kClearWait + 2);
    EXPECT_TRUE(ClearSaved());
}

// Stage 1's 「次のステージへ」 loads this stage.
TEST_F(Manager02Test, StageOnesNextLeadsHere) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Stage01"));
    GameManager* one = engine.Scenes().Find("GameManager")->GetComponent<GameManager>();
    // Goes through the move routine itself and not a direct load, so the choice of the next scene
    // is what gets tested.
    one->StartRoutine(one->SceneMove("Next"));
    Seconds(3);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Stage02");
    // The scene name alone would not show that the loaded scene carries this stage's manager.
    EXPECT_NE(engine.Scenes().Find("GameManager")->GetComponent<Manager02>(), nullptr);
}

}  // namespace
}  // namespace hoshi::test
