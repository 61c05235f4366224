/*
 * Plays stage 1 through its controller's own handlers and checks what the player would notice:
 * objects shown or hidden, items in the bar, the view on top, the dialogue line and the cues
 * started. The tests follow the clay figure, the locked shelf, the box with the part, the paper
 * and the closing lines up to the saved clear. Handlers are mostly called directly, so a test
 * first opens the view that a player would be in. Shown reads an object's own flag, which lets
 * tests check things inside a view after it has closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/frame/UpscreenManager.h"
#include "engine/panels/BtnManager.h"
#include "platform/ui/Sprite.h"
#include "stages/stage01/InputSt01.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "stages/stage01/Stage01Fixture.h"

namespace hoshi::test {
namespace {

// The figure's hands exist twice, in the room and in the zoom view, and the two must agree after
// each tap.
const std::string kHandUp = "Screens/Screen_00/UP_Scr00_haniwa/scr00_haniwa_hand_up";
const std::string kHandDown = "Screens/Screen_00/UP_Scr00_haniwa/scr00_haniwa_hand_down";
// Has to stay above the paths built from it, because constants in one file are initialised in
// order.
const std::string kFigure = "StageFrame/UpScreen/UP_Scr00_haniwa/scr00_UP_haniwa";
const std::string kUpHandUp = kFigure + "/scr00_UP_haniwa_hand_up";
const std::string kUpHandDown = kFigure + "/scr00_UP_haniwa_hand_down";
const std::string kOpen = kFigure + "/scr00_UP_Open";
// Despite its name this object is visible while the door is shut and hidden once it opens.
const std::string kShelfDoor = "StageFrame/UpScreen/UP_Scr00_shelf/scr00_shelf_open";
const std::string kFigurine = "StageFrame/UpScreen/UP_Scr00_shelf/scr00_shisaaction/scr00_shelf_object";
// Works like the shelf door: visible means the lid is on, hidden means the box is open.
const std::string kBoxLid = "StageFrame/UpScreen/UP_Scr00_box_base/scr00_UP_box/scr00_UP_box_open";
const std::string kBoxPart = "StageFrame/UpScreen/UP_Scr00_box_base/scr00_UP_box/scr00_UP_box_in_nahiwa_hand";

using Manager01Test = Stage01Fixture;

// The clay figure, one tap in each of its states; each state is reached by the taps before it.
TEST_F(Manager01Test, HaniwaActionInEachStateOfTheFigure) {
    struct Row {
        std::string state;
        // Brings the freshly loaded stage to the state under test. The tap being checked comes
        // afterwards and is not part of it.
        std::function<void()> reach;
        bool up, down, open;   // after the tap: raised hands, lowered hands, the figure open
        std::string cue;       // the cue of the tap, "" for none
        std::string dialogue;  // as Dialogue() reads it
    };
    auto tap = [&] { game->HaniwaAction(); };
    // Fitting uses up one tap: the arm goes on with the hand lowered. The next tap raises the
    // hand, the third opens the figure and a fourth only brings a remark.
    auto fit = [&] {
        HoldItem("item_parts");
        tap();
    };
    // To read a row, add one tap to its reach: "hand raised, figure shut" fits the arm and taps
    // once, so the checked tap is the third and must open the figure with the "kapa" cue.
    const std::vector<Row> rows = {
        {"arm missing, nothing in hand", [] {}, false, false, false, "", "ステージ01セリフ 0"},
        {"arm missing, another item in hand", [&] { HoldItem("item_key"); }, false, false, false, "", "ステージ01セリフ 0"},
        {"arm missing, the arm in hand", [&] { HoldItem("item_parts"); }, false, true, false, "put", ""},
        {"arm fitted", fit, true, false, false, "open_lock", "共通セリフ 2"},
        {"hand raised, figure shut", [&] { fit(); tap(); }, true, false, true, "kapa", ""},
        {"hand raised, figure open", [&] { fit(); tap(); tap(); }, true, false, true, "", "ステージ01セリフ 8"},
        {"figure open and emptied", [&] { fit(); tap(); tap(); game->GetPenAndPaper(); }, true, false, true, "", "共通セリフ 8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        // Each row starts from a fresh stage, so no row inherits an arm or an open figure from the
        // one before. Reload closes every view, hence the UpscreenShow after it.
        Reload();
        game->UpscreenShow("UP_Scr00_haniwa", "upscreen", false);
        row.reach();
        Frames(4);  // the sounds of reaching the state, one a frame
        // Reaching the state may leave a remark open and cues in the log. Both are cleared so that
        // the checks below see the last tap alone.
        game->TextClose();
        silent->ClearCalls();
        tap();
        Frames(1);
        EXPECT_EQ(Shown(kHandUp), row.up);
        EXPECT_EQ(Shown(kUpHandUp), row.up);
        EXPECT_EQ(Shown(kHandDown), row.down);
        EXPECT_EQ(Shown(kUpHandDown), row.down);
        EXPECT_EQ(Shown(kOpen), row.open);
        // Requires the expected cue exactly once and the other two not at all; an empty cue
        // requires none of the three.
        for (const char* cue : {"put", "open_lock", "kapa"}) EXPECT_EQ(Plays(cue), row.cue == cue ? 1 : 0) << cue;
        EXPECT_EQ(Dialogue(), row.dialogue);
        EXPECT_FALSE(InBar("item_parts")) << "the arm is used when it is fitted, and only then";
    }
}

TEST_F(Manager01Test, TheFigureShutsWhenThePlayerBacksOutButKeepsItsHandUp) {
    game->UpscreenShow("UP_Scr00_haniwa", "upscreen", false);
    HoldItem("item_parts");
    // Three taps: fit the arm, raise the hand, open the figure.
    for (int i = 0; i < 3; ++i) game->HaniwaAction();
    game->TextClose();
    game->GetPenAndPaper();
    EXPECT_TRUE(InBar("item_pen_paper"));
    EXPECT_EQ(game->up_screen->now_up(), "item_pen_paper");
    Back();
    EXPECT_EQ(game->up_screen->now_up(), "UP_Scr00_haniwa");
    EXPECT_TRUE(Shown(kOpen));
    Back();
    EXPECT_FALSE(game->up_screen->isUp) << "the figure's last level closes every view";
    EXPECT_FALSE(Shown(kOpen));
    EXPECT_TRUE(Shown(kHandUp));
    // Leaving shuts the figure but must not put back the paper that was taken.
    EXPECT_FALSE(Shown(kFigure + "/scr00_UP_Open/scr00_UP_penandpaper"));
}

TEST_F(Manager01Test, AnUnlockedShelfOpensWithOneTapOnEveryLaterVisit) {
    game->UpscreenShow("UP_Scr00_shelf", "upscreen", false);
    game->TanaLockAction();
    EXPECT_EQ(Dialogue(), "共通セリフ 6") << "locked, and no key in hand";
    EXPECT_TRUE(Shown(kShelfDoor));

    HoldItem("item_key");
    game->TanaLockAction();
    Frames(1);
    EXPECT_EQ(Dialogue(), "共通セリフ 2");
    EXPECT_EQ(Plays("open_lock"), 1);
    EXPECT_FALSE(InBar("item_key"));
    EXPECT_TRUE(Shown(kShelfDoor)) << "the lock opens; the door stays shut until the next tap";

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        // The first tap of a visit opens the door without the key, which has already left the bar.
        game->TanaLockAction();
        EXPECT_FALSE(Shown(kShelfDoor));
        EXPECT_EQ(Dialogue(), "");
        game->BoxOnShisaAction();
        EXPECT_FALSE(Shown(kFigurine));
        // Leaving the views shuts the door and puts the figurine back on the box.
        game->UpscreenClose(true);
        // Closing the views directly does not go through the frame's buttons, so the test calls
        // the controller's back hook itself.
        game->BackBtnAction();
        EXPECT_TRUE(Shown(kShelfDoor));
        EXPECT_TRUE(Shown(kFigurine));
        game->UpscreenShow("UP_Scr00_shelf", "upscreen", false);
        // Queued sounds start one a frame, so these frames let the visit's cues reach the log.
        Frames(3);
    }
    // One for each visit: neither the locked tap nor the unlocking tap plays it.
    EXPECT_EQ(Plays("drawer"), 2);
}

TEST_F(Manager01Test, BackTwiceAfterTakingThePartShutsTheBoxAndThePartStaysTaken) {
    game->UpscreenShow("UP_Scr00_shelf", "upscreen", false);
    game->OnUpCommon("UP_Scr00_box_base");
    // The first action takes the lid off, and the second takes the part and opens its view. That
    // makes three levels: shelf, box, item.
    game->BoxAction();
    EXPECT_FALSE(Shown(kBoxLid));
    game->BoxAction();
    EXPECT_FALSE(Shown(kBoxPart));
    EXPECT_TRUE(InBar("item_parts"));
    EXPECT_EQ(game->up_screen->now_up(), "item_parts");
    EXPECT_EQ(Dialogue(), "アイテムゲット時St01 2");

    Back();
    EXPECT_EQ(game->up_screen->now_up(), "UP_Scr00_box_base");
    EXPECT_FALSE(Shown(kBoxLid)) << "one level up the box is still open";
    Back();
    EXPECT_EQ(game->up_screen->now_up(), "UP_Scr00_shelf");
    EXPECT_TRUE(Shown(kBoxLid));
    EXPECT_FALSE(Shown(kBoxPart));

    // The lid is on again, so two actions are needed: one to open the box and one to find it
    // empty. Had the part come back, item_parts would be on top.
    game->OnUpCommon("UP_Scr00_box_base");
    game->BoxAction();
    game->BoxAction();
    EXPECT_EQ(game->up_screen->now_up(), "UP_Scr00_box_base") << "an empty box gives nothing";
}

TEST_F(Manager01Test, ATapLogsTheNameOfA2DObjectOnlyWhenItHitOne) {
    platform::SceneObject* table = Path("Screens/Screen_00/UP_Scr00_table");
    platform::SceneObject* slot = Path("StageFrame/UI Root/ItemBar/Slot0");
    game->Gimmic(table, nullptr);
    EXPECT_EQ(game->up_screen->now_up(), "UP_Scr00_table") << "the base opens the view named like the object";
    // The log gathers from the fixture's creation, so the name must not have appeared during
    // start-up either.
    EXPECT_FALSE(log.Contains("UP_Scr00_table"));
    game->Gimmic(nullptr, slot);
    EXPECT_TRUE(log.Contains("Slot0"));
}

TEST_F(Manager01Test, TheClosingLinesMoveOnlyOnCloseTapsAndEndInTheClear) {
    game->UpscreenShow("item_pen_paper_zoom", "upscreen", false);
    game->Stg01InputClear();
    EXPECT_EQ(Dialogue(), "ステージ01終了 0");
    game->TapBtnAction("");
    EXPECT_EQ(game->up_screen->now_up(), "item_pen_paper_zoom") << "a tap on the line is not a close";
    // This one close takes the line index from 0 to 2, and the door must be open by then.
    Back();
    // The door opens on the room's screen and in its own view before the last line.
    EXPECT_EQ(game->up_screen->now_up(), "UP_Scr00_door_open");
    EXPECT_TRUE(Shown("Screens/Screen_00/scr00_door/scr00_door_open"));
    EXPECT_EQ(Plays("classroom_door"), 1);
    EXPECT_EQ(Dialogue(), "ステージ01終了 2");
    Frames(120);
    game->btn->BtnClose();
    Frames(2);
    EXPECT_TRUE(game->up_screen->allblocker->ActiveSelf());
    // The clear is not saved with the last close but only after the wait. The store belongs to
    // this fixture, so it starts without the key.
    EXPECT_TRUE(platform::PrefStore::Default().GetString("ClearStage1", "").empty());
    // Allows 1.5 s, or 90 frames, beyond kClearWait, and 10 frames to spare.
    Frames(static_cast<int>((Manager01::kClearWait + 1.0f + 0.5f) * 60) + 10);
    EXPECT_EQ(platform::PrefStore::Default().GetString("ClearStage1", ""), "Clear");
    EXPECT_EQ(platform::PrefStore::Default().GetInt("LastStage", 0), 1);
}

// Taps that once answered with a sound alone, or with nothing: each now shows a change or says
// something.
TEST_F(Manager01Test, TapsOnTheShelfAndTheBoxAnswerVisibly) {
    // The figurine's second place. Moving it hides kFigurine and shows this one, and leaving the
    // shelf swaps them back.
    const std::string aside = "StageFrame/UpScreen/UP_Scr00_shelf/scr00_shelf_object_aside";
    game->UpscreenShow("UP_Scr00_shelf", "upscreen", false);
    EXPECT_FALSE(Shown(aside));
    game->BoxOnShisaAction();
    Frames(1);  // the sound manager starts queued effects on its frame
    EXPECT_FALSE(Shown(kFigurine));
    EXPECT_TRUE(Shown(aside)) << "the figurine stands beside the box, not gone";
    EXPECT_EQ(Plays("put"), 1);

    game->OnUpCommon("UP_Scr00_box_base");
    game->BoxAction();
    game->BoxAction();
    Back();
    EXPECT_EQ(game->up_screen->now_up(), "UP_Scr00_box_base");
    // The third action on the box: the lid is off and the part is gone, so it can only answer with
    // a remark.
    game->BoxAction();
    EXPECT_EQ(Dialogue(), "共通セリフ 8") << "the empty box says it has been searched";
    Frames(60);
    game->btn->BtnClose();
    Frames(2);
    EXPECT_EQ(game->up_screen->now_up(), "UP_Scr00_box_base") << "closing the remark stays in the box";

    game->UpscreenClose(true);
    game->BackBtnAction();
    EXPECT_TRUE(Shown(kFigurine));
    EXPECT_FALSE(Shown(aside));
}

// The paper's own view (the item look) shows the marks as they are written on the spread
// paper, not empty frames.
TEST_F(Manager01Test, ThePapersItemViewShowsTheMarksAsWritten) {
    const std::string zoom = "StageFrame/UpScreen/item_pen_paper_zoom/";
    const std::string look = "StageFrame/UpScreen/item_pen_paper/Paper/";
    // Cuts the trailing slash off zoom to get the path of the view itself, which carries the lock.
    auto* paper = Path(zoom.substr(0, zoom.size() - 1))->GetComponent<InputSt01>();
    game->UpscreenShow("item_pen_paper_zoom", "upscreen", false);
    // Three taps go from circle through triangle and square to star. Dial 2 gets one tap and dial
    // 1 none, so the three marks all differ and a mix-up of their order would show.
    for (int i = 0; i < 3; ++i) paper->OnBtn(0);  // ☆
    paper->OnBtn(2);                               // △
    game->UpscreenBack();
    game->UpscreenShow("item_pen_paper", "upscreen", false);
    Frames(1);
    const char* expected[] = {"st01/mark_star", "st01/mark_circle", "st01/mark_triangle"};
    for (int i = 0; i < 3; ++i) {
        const std::string mark = "Mark" + std::to_string(i);
        // The item view has its own mark objects, so they match only if the dials' pictures were
        // carried over to them.
        EXPECT_EQ(Path(look + mark)->GetComponent<platform::Sprite>()->sprite_name, expected[i]) << mark;
        EXPECT_EQ(Path(zoom + mark)->GetComponent<platform::Sprite>()->sprite_name, expected[i]) << mark;
    }
}

}  // namespace
}  // namespace hoshi::test
