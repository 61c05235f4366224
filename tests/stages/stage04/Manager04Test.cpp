/*
 * Drives stage 4's controller through its puzzles and checks what a player would notice: which
 * objects show, what the bar holds, which view is on top, which line is spoken and which sounds
 * have played. The fixture loads the scene and provides `stage`; the tests call the controller's
 * actions directly, then run frames or seconds so that the routines started by a tap can move on.
 * State carries over inside a test, so tables whose rows must not affect one another reload the
 * stage per row, while the others rely on running in order. The last test plays the whole chain,
 * from the rod to the saved clear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/frame/ScreenManager.h"
#include "engine/items/ItemManager.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/panels/BtnManager.h"
#include "engine/panels/UIManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/space/BoxCollider.h"
#include "stages/ShippedStageFixture.h"
#include "stages/StageConventions.h"
#include "stages/stage04/BucketInputSt04.h"
#include "stages/stage04/LockerInputSt04.h"
#include "stages/stage04/Manager04.h"

namespace hoshi::test {
namespace {

// Must stay above the paths built from it: strings at namespace scope are initialised in the order
// in which the file defines them.
const std::string kUp = "StageFrame/UpScreen/";
// Item names double as view names, so the same constant serves for looking in the bar and for
// comparing with TopView.
const std::string kRod = "item_rod1";
const std::string kWrappedScoop = "item_scoop_paper";
const std::string kScoop = "item_scoop_paper3";
const std::string kKey = "item_key_library";
const std::string kPlane = "item_kamihi";
const std::string kSheet = "item_55_paper";
// The scoop's pictures give way to one another in this order: chain, wrapping, wrapping off,
// folded, unfolded. They belong to the wrapped scoop's view, not to that of the ready scoop.
const std::string kChain = kUp + "item_scoop_paper/scr03_chain_lock";
const std::string kWrapping = kUp + "item_scoop_paper/scr03_paper_body";
const std::string kWrappingOff = kUp + "item_scoop_paper/scr03_scoop_paper2";
const std::string kFolded = kUp + "item_scoop_paper/scr03_scoop_colse";
const std::string kUnfolded = kUp + "item_scoop_paper/scr03_scoop_open";
const std::string kDug = kUp + "UP_scr01_flower/scr01_UP_flower_soil/scr01_flower_dig";
// The key's object is a child of the dug soil, which is why its path extends kDug.
const std::string kKeyInBed = kDug + "/scr01_flower_on_key";
const std::string kLockerOpen = kUp + "UP_scr03_locker/scr03_locker_door";
const std::string kLibraryLock = kUp + "UP_scr02_library_door/scr02_UP_library_door_panel/scr02_UP_library_lock";
const std::string kPlaneUpHigh = "Screens/Screen_02/scr02_kamihikouki";
const std::string kCentre = "StageFrame/UI Root/Toolbar/Bottom/Move/Center";
const std::string kTopBar = "StageFrame/UI Root/Toolbar/Top";
const std::string kActions = "StageFrame/UI Root/Toolbar/Bottom/Action";
// The number at index d is how many taps dial d needs from 0. This code takes 7 + 2 + 5 + 9 + 1 =
// 24 taps, and so 24 frames, to enter.
const std::vector<int> kChainCode = {7, 2, 5, 9, 1};
const std::vector<int> kLockerCode = {1, 5, 9, 7, 4};

class Manager04Test : public ShippedStageFixture {
protected:
    Manager04Test() : ShippedStageFixture("Stage04") {}

    // The cast is unchecked. It holds because the constructor above names the scene whose
    // controller is a Manager04; with another scene name it would be undefined behaviour.
    Manager04& Game() { return *static_cast<Manager04*>(stage); }
    // Tests look at this both ways: the blocker has to be up while a routine runs, and down again
    // by the time the next tap is due, or the player would be stuck.
    bool AllBlocked() { return stage->up_screen->allblocker->ActiveSelf(); }
    // Callers dereference the result unchecked, so the path has to name an object that carries a
    // box collider.
    platform::BoxCollider* Collider(const std::string& path) { return Path(path)->GetComponent<platform::BoxCollider>(); }
    // Takes an item already in the bar in hand, as one tap on its slot does.
    void TakeInHand(const std::string& name) {
        // The position in box_state is the slot number to tap: with the rod first and the scoop
        // second, looking for the scoop gives slot 1.
        const auto& slots = stage->item->box_state;
        const auto slot = std::find(slots.begin(), slots.end(), name);
        // Keeps the end position from being used as a slot number. A failed ASSERT leaves this
        // helper only; the test that called it carries on.
        ASSERT_NE(slot, slots.end()) << name << " is not in the bar";
        stage->ItemSelect(static_cast<int>(slot - slots.begin()));
        ASSERT_TRUE(ItemInHand(*stage, name));
    }
    // The empty default makes a stage that was not saved yet read as not cleared.
    bool ClearSaved() { return platform::PrefStore::Default().GetString("ClearStage4", "") == "Clear"; }
    // Turns each dial of the lock on `view` to its value, one tap per frame.
    template <class Lock>
    void Dial(const std::string& view, const std::vector<int>& code) {
        // The lock type is a template argument because the chain and the locker use different
        // components with the same OnBtn call.
        auto* lock = Path(kUp + view)->GetComponent<Lock>();
        ASSERT_NE(lock, nullptr);
        for (std::size_t d = 0; d < code.size(); ++d)
            for (int tap = 0; tap < code[d]; ++tap) {
                // Taps add to what the dial already shows. A second call in the same test
                // therefore gives the further taps, not the final digits.
                lock->OnBtn(static_cast<int>(d));
                Frames(1);
            }
    }
    // The wrapped scoop's chain dials open, from the scoop's own view.
    void OpenTheChain() {
        stage->ItemGet(kWrappedScoop, false, false);
        // The scoop's own view has to lie under the dial view, because that is where the opened
        // lock returns to.
        stage->UpscreenShow(kWrappedScoop, "upscreen", false);
        stage->OnUpCommon("UP_scr03_chain_dial");
        Dial<BucketInputSt04>("UP_scr03_chain_dial", kChainCode);
        // The lock opens after the right code has stood for kHoldSeconds, not on the last tap; the
        // extra 0.1 s steps past that limit.
        Seconds(DialInput::kHoldSeconds + 0.1f);
    }
    // The chain open and the wrapping off, then the two close taps: the scoop is ready.
    void ReadyTheScoop() {
        OpenTheChain();
        // Waits out the unwrapping. The blocker is up until then, so an earlier close tap would
        // not count.
        Seconds(4.6f);
        // This first tap unfolds the scoop; the 0.6 s after it let the remark come and the blocker
        // go, and the second tap swaps the wrapped scoop for the ready one.
        Back();
        Seconds(0.6f);
        Back();
        // Leaves no view open, so the caller can open the next one from the bare screen. The scoop
        // is in the bar, but callers still take it in hand themselves.
        stage->UpscreenClose(true);
        Frames(2);
    }
    // Gives the index of the length that shows, or -1 if none does. The loop goes on after a hit
    // so that a second visible length is reported instead of being missed.
    int ShownRod() {
        int shown = -1;
        for (int i = 0; i < Manager04::kRodSteps; ++i)
            if (Shown(kUp + "item_rod1/Rod" + std::to_string(i))) {
                EXPECT_EQ(shown, -1) << "two lengths of the rod show at once";
                shown = i;
            }
        return shown;
    }
    // Works as ShownRod does, with page 0 as the cover. It also expects the turning picture to be
    // gone, so call it after a turn has settled, not in the middle of one.
    int ShownPage() {
        int shown = -1;
        for (int i = 0; i < Manager04::kAnthologyPages; ++i)
            if (Shown(kUp + "item_bunsyu/Page" + std::to_string(i))) {
                EXPECT_EQ(shown, -1) << "two pages show at once";
                shown = i;
            }
        EXPECT_FALSE(Shown(kUp + "item_bunsyu/PageTurning"));
        return shown;
    }
};

// The rod shows 1, 2, 3, 0, 1, … on its taps; only the full length (taps 3, 7, 11) reaches the
// plane, and only with the rod in hand.
TEST_F(Manager04Test, TheRodReachesThePlaneOnlyAtFullLength) {
    struct Row {
        int taps;
        bool in_hand;
        int shown;
        std::string dialogue;
    };
    // The length shown is the tap count modulo 4: 7 taps give 3, the full length, and 8 give 0
    // again. The last row has the full length but an empty hand, and gets the same general remark
    // as a rod that is too short.
    const std::vector<Row> rows = {
        {0, true, 0, "共通セリフ 21"},          {1, true, 1, "共通セリフ 21"},  {2, true, 2, "共通セリフ 21"},
        {3, true, 3, "ステージ04セリフ 19"},    {4, true, 0, "共通セリフ 21"},  {5, true, 1, "共通セリフ 21"},
        {6, true, 2, "共通セリフ 21"},          {7, true, 3, "ステージ04セリフ 19"}, {8, true, 0, "共通セリフ 21"},
        {11, true, 3, "ステージ04セリフ 19"},   {3, false, 3, "共通セリフ 21"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.taps) + " taps, " + (row.in_hand ? "in hand" : "not in hand"));
        // Starts the rod at length 0 again. The sound count below is compared with the row's taps
        // directly, so it too has to start afresh here.
        Reload();
        // The second argument says whether the item comes straight into the hand.
        stage->ItemGet(kRod, row.in_hand, false);
        for (int tap = 0; tap < row.taps; ++tap) {
            Game().RodAction();
            Frames(1);
        }
        EXPECT_EQ(ShownRod(), row.shown);
        EXPECT_EQ(Plays("rod"), row.taps);
        Game().KmihikoukiAction();
        Frames(2);
        EXPECT_EQ(Dialogue(), row.dialogue);
        EXPECT_EQ(TopView(), "Up_Text") << "a remark on the screen goes over the text view";
    }
}

// The remark's close tap brings the plane down; unfolded, it is the sheet with the locker's rule.
TEST_F(Manager04Test, ThePlaneComesDownOnTheCloseTapAndUnfoldsIntoTheSheet) {
    HoldItem(kRod);
    // No frames run between these taps: the length has to change inside the call, not in a later
    // routine.
    for (int tap = 0; tap < 3; ++tap) Game().RodAction();
    Game().KmihikoukiAction();
    // Half a second passes without a tap, to show that time alone does not bring the plane down.
    Seconds(0.5f);
    EXPECT_TRUE(Shown(kPlaneUpHigh)) << "the plane stays up until the remark is closed";
    Back();
    EXPECT_FALSE(Shown(kPlaneUpHigh));
    // Hiding the picture is not enough; its collider has to go off too, or the empty spot would
    // still take taps.
    EXPECT_FALSE(Collider(kPlaneUpHigh)->Enabled());
    EXPECT_FALSE(InBar(kRod));
    EXPECT_TRUE(InBar(kPlane));
    EXPECT_EQ(TopView(), kPlane);
    Game().ChangeActionKamiHikoki();
    EXPECT_FALSE(InBar(kPlane));
    EXPECT_TRUE(InBar(kSheet));
    EXPECT_EQ(TopView(), kSheet);
    EXPECT_EQ(Dialogue(), "ステージ04セリフ 9");
    // Lets the sound of the second item start before the count. The two are the plane's and the
    // sheet's.
    Frames(1);
    EXPECT_EQ(Plays("get"), 2);
}

// Fault mended: each close tap moves the scoop on by exactly one step. The unfolding routine
// raises the step at once, so a hook that read it twice would hand the ready scoop over on
// the same tap that unfolds it.
TEST_F(Manager04Test, EachCloseTapIsOneStepOfTheScoop) {
    OpenTheChain();
    EXPECT_EQ(TopView(), kWrappedScoop) << "the lock's view closes when it opens";
    EXPECT_TRUE(AllBlocked()) << "no taps while the wrapping comes off";
    EXPECT_TRUE(Shown(kChain));
    // Counted from the end of OpenTheChain, the chain is gone by 1.6 s, the wrapping by 2.6 s, the
    // loose paper by 3.6 s, and the remark is there by 4.6 s.
    Seconds(1.6f);
    EXPECT_FALSE(Shown(kChain));
    EXPECT_TRUE(Shown(kWrapping));
    Seconds(1.0f);
    EXPECT_FALSE(Shown(kWrapping));
    EXPECT_TRUE(Shown(kWrappingOff));
    EXPECT_EQ(Plays("open_paper"), 1);
    Seconds(1.0f);
    EXPECT_FALSE(Shown(kWrappingOff));
    EXPECT_TRUE(Shown(kFolded));
    // The folded scoop shows before its remark is spoken, so for a moment there is a picture and
    // no text.
    EXPECT_EQ(Dialogue(), "");
    Seconds(1.0f);
    EXPECT_EQ(Dialogue(), "ステージ04セリフ 11");
    EXPECT_FALSE(AllBlocked()) << "the close button must take a tap";
    EXPECT_TRUE(Shown(kActions));

    Back();
    EXPECT_TRUE(Shown(kUnfolded));
    EXPECT_FALSE(Shown(kFolded));
    EXPECT_EQ(TopView(), kWrappedScoop);
    // Both sides of the swap are checked: the wrapped scoop has to stay in the bar until the
    // second tap, when the ready one replaces it.
    EXPECT_TRUE(InBar(kWrappedScoop));
    EXPECT_FALSE(InBar(kScoop)) << "the tap that unfolds the scoop must not also hand it over";
    EXPECT_TRUE(AllBlocked());
    Seconds(0.6f);
    EXPECT_EQ(Dialogue(), "ステージ04セリフ 13");
    EXPECT_FALSE(AllBlocked());

    Back();
    EXPECT_FALSE(InBar(kWrappedScoop));
    EXPECT_TRUE(InBar(kScoop));
    EXPECT_EQ(TopView(), kScoop);
    EXPECT_EQ(Dialogue(), "アイテムゲット時St04 10");
    EXPECT_FALSE(AllBlocked());
    EXPECT_TRUE(Shown(kTopBar));
    for (int i = 0; i < 3; ++i) Back();
    // The count covers the whole test, so neither the grant in OpenTheChain nor the three extra
    // taps may add to it.
    EXPECT_EQ(Plays("get"), 1) << "later taps hand over nothing more";
    EXPECT_EQ(TopView(), "");
}

// The chain's wait restarts when its view is left; wrong dials never open it.
TEST_F(Manager04Test, TheChainOpensOnlyOnItsCodeShownInItsOwnView) {
    stage->ItemGet(kWrappedScoop, false, false);
    stage->UpscreenShow(kWrappedScoop, "upscreen", false);
    stage->OnUpCommon("UP_scr03_chain_dial");
    // The last dial is one tap too far, 2 instead of 1; the other four are right.
    Dial<BucketInputSt04>("UP_scr03_chain_dial", {7, 2, 5, 9, 2});
    Seconds(1);
    EXPECT_EQ(TopView(), "UP_scr03_chain_dial");
    Back();
    stage->OnUpCommon("UP_scr03_chain_dial");
    // The dials keep their values while the view is away, so nine more taps take the last one from
    // 2 to 11, which shows as 1. Now the code reads 7 2 5 9 1.
    Dial<BucketInputSt04>("UP_scr03_chain_dial", {0, 0, 0, 0, 9});
    // Covers the lock straight after the last tap, before the code has stood long enough to open
    // it.
    stage->UpscreenShow("Up_Text", "upscreen", false);
    Seconds(1);
    EXPECT_TRUE(Shown(kChain)) << "the code showing under another view opens nothing";
    Back();
    // The time spent under the other view does not count; once uncovered, the code has to stand
    // for the full hold.
    Seconds(DialInput::kHoldSeconds + 0.1f);
    EXPECT_EQ(TopView(), kWrappedScoop);
}

// The flower bed answers every hand; the ready scoop digs it, and the key is taken next.
TEST_F(Manager04Test, TheFlowerBedWantsTheReadyScoop) {
    struct Row {
        std::string hand;
        std::string dialogue;
    };
    // The wrapped scoop gets a remark of its own, while an empty hand and unrelated items share
    // the general one. The key is among them although the bed is where it comes from: HoldItem can
    // hand it over out of turn.
    const std::vector<Row> rows = {
        {"", "共通セリフ 12"}, {kRod, "共通セリフ 12"}, {kWrappedScoop, "ステージ04セリフ 7"}, {kKey, "共通セリフ 12"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand.empty() ? "nothing in hand" : row.hand);
        Reload();
        stage->OnUpCommon("UP_scr01_flower");
        if (!row.hand.empty()) HoldItem(row.hand);
        Game().ScoopActionFlower();
        Frames(2);
        EXPECT_EQ(Dialogue(), row.dialogue);
        EXPECT_FALSE(Shown(kDug));
        EXPECT_EQ(Plays("shovel_dig"), 0);
    }
    Reload();
    ReadyTheScoop();
    // Opened after ReadyTheScoop, which closes the open views at its end.
    stage->OnUpCommon("UP_scr01_flower");
    TakeInHand(kScoop);
    Game().ScoopActionFlower();
    Frames(3);  // one effect starts a frame: the select sound of the view goes first
    EXPECT_TRUE(Shown(kDug));
    EXPECT_TRUE(Shown(kKeyInBed));
    EXPECT_EQ(Plays("shovel_dig"), 1);
    // The scoop is used up at the tap, not when the digging ends, so a second tap has no scoop to
    // dig with.
    EXPECT_FALSE(InBar(kScoop));
    EXPECT_TRUE(AllBlocked());
    Seconds(1.6f);
    EXPECT_EQ(Dialogue(), "ステージ04セリフ 15");
    EXPECT_FALSE(AllBlocked());
    stage->TextClose();
    // The same action now takes the key, because the bed is already dug. It needs nothing in hand:
    // the scoop is gone.
    Game().ScoopActionFlower();
    EXPECT_FALSE(Shown(kKeyInBed));
    EXPECT_TRUE(InBar(kKey));
    EXPECT_EQ(TopView(), kKey);
    EXPECT_EQ(Dialogue(), "アイテムゲット時St04 12");
    // With the key taken the soil stops taking taps, so it cannot be handed over twice.
    EXPECT_FALSE(Collider(kUp + "UP_scr01_flower/scr01_UP_flower_soil")->Enabled());
}

// The door stays shut without the key; with it the key turns, and one close tap opens the door
// and starts the clear, after which the door takes no more taps.
TEST_F(Manager04Test, TheLibraryKeyOpensTheDoorAndOneCloseTapClears) {
    stage->OnUpCommon("UP_scr02_library_door");
    // Runs without a reload: a refused try has to leave the door ready for the next one.
    for (const std::string& hand : {std::string(), std::string(kScoop)}) {
        SCOPED_TRACE(hand.empty() ? "nothing in hand" : hand);
        if (!hand.empty()) HoldItem(hand);
        Game().LibraryDoorKey();
        Frames(2);
        EXPECT_EQ(Dialogue(), "共通セリフ 6");
        stage->TextClose();
    }
    HoldItem(kKey);
    Game().LibraryDoorKey();
    // The lock's collider goes off and the key leaves the bar at once, before the turning is
    // shown, so further taps cannot start a second turn.
    EXPECT_FALSE(Collider(kLibraryLock)->Enabled());
    EXPECT_FALSE(InBar(kKey));
    EXPECT_TRUE(AllBlocked());
    Seconds(0.6f);
    EXPECT_TRUE(Shown(kLibraryLock + "/scr02_liblary_key01"));
    // The first picture of the key shows at 0.6 s and has given way to the second by 1.1 s.
    Seconds(0.5f);
    EXPECT_FALSE(Shown(kLibraryLock + "/scr02_liblary_key01"));
    EXPECT_TRUE(Shown(kLibraryLock + "/scr02_liblary_key02"));
    Frames(1);
    EXPECT_EQ(Plays("open_lock"), 1);
    EXPECT_FALSE(AllBlocked());
    EXPECT_FALSE(Shown(kTopBar));
    EXPECT_EQ(Dialogue(), "共通セリフ 2");

    Back();
    EXPECT_TRUE(AllBlocked());
    EXPECT_EQ(Plays("classroom_door"), 1);
    Game().LibraryDoorKey();
    Frames(2);
    EXPECT_EQ(Dialogue(), "") << "the opening door takes no more taps";
    // Ends just short of the wait to show that the clear is not saved early; the 2 s after that
    // carry it 1.8 s past the limit.
    Seconds(Manager04::kClearWait - 0.2f);
    EXPECT_FALSE(ClearSaved());
    Seconds(2.0f);
    EXPECT_TRUE(ClearSaved());
    EXPECT_EQ(platform::PrefStore::Default().GetInt("LastStage", 0), 4);
}

// The locker opens on the anthology's stars; out of every view it shuts, and opens with one tap.
TEST_F(Manager04Test, TheLockerOpensOnItsCodeAndShutsWhenLeft) {
    stage->OnUpCommon("UP_scr03_locker");
    Game().LockerCrossAction();
    EXPECT_EQ(TopView(), "UP_scr03_locker_input");
    Dial<LockerInputSt04>("UP_scr03_locker_input", kLockerCode);
    Seconds(DialInput::kHoldSeconds + 0.1f);
    EXPECT_EQ(TopView(), "UP_scr03_locker");
    EXPECT_EQ(Dialogue(), "共通セリフ 2");
    EXPECT_FALSE(Shown(kLockerOpen)) << "the lock gives; the door is opened by the next tap";
    stage->TextClose();
    // The second visit goes without the dials: once the lock has given, leaving shuts the door but
    // does not lock it.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        Game().LockerCrossAction();
        Frames(3);
        EXPECT_TRUE(Shown(kLockerOpen));
        // The closed door's collider is off while the door stands open, and has to come back on
        // leaving, or the next tap could not open it.
        EXPECT_FALSE(Collider(kUp + "UP_scr03_locker/scr03_UP_locker_closed")->Enabled());
        EXPECT_EQ(Plays("locker_open"), visit + 1);
        Back();
        EXPECT_FALSE(Shown(kLockerOpen));
        EXPECT_TRUE(Collider(kUp + "UP_scr03_locker/scr03_UP_locker_closed")->Enabled());
        stage->OnUpCommon("UP_scr03_locker");
    }
    Game().LockerCrossAction();
    Game().GetMeibo();
    EXPECT_TRUE(InBar("item_meibo"));
    EXPECT_EQ(Dialogue(), "アイテムゲット時St04 14");
}

// Pages 1 … 5, then the cover, then page 1 again; a back tap shuts the book on its cover, even
// in the middle of a turn.
TEST_F(Manager04Test, TheAnthologyLeafsRoundAndBackShutsItOnItsCover) {
    stage->UpscreenShow("item_bunsyu", "upscreen", false);
    EXPECT_EQ(ShownPage(), 0);
    // Page 0 is the cover, so the sixth tap goes from page 5 back to it and the seventh starts
    // over.
    const std::vector<int> pages = {1, 2, 3, 4, 5, 0, 1};
    for (std::size_t tap = 0; tap < pages.size(); ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap + 1));
        Game().BookPager();
        // Two frames in, the turning picture is up; by 0.35 s later the new page has replaced it.
        Frames(2);
        EXPECT_TRUE(Shown(kUp + "item_bunsyu/PageTurning"));
        Seconds(0.35f);
        EXPECT_EQ(ShownPage(), pages[tap]);
    }
    EXPECT_EQ(Plays("page"), static_cast<int>(pages.size()));
    Back();
    EXPECT_EQ(ShownPage(), 0);
    stage->UpscreenShow("item_bunsyu", "upscreen", false);
    // The book was left on page 1. If the back tap had reset the picture alone, this tap would
    // show page 2.
    Game().BookPager();
    Seconds(0.35f);
    EXPECT_EQ(ShownPage(), 1) << "after a back tap the book starts again at page 1";
    Game().BookPager();
    Frames(2);
    // Comes while page 1 is turning to page 2. The wait after it gives an unfinished turn time to
    // land on the closed book if it were still running.
    Back();
    Seconds(0.35f);
    EXPECT_EQ(ShownPage(), 0) << "a back tap during a turn leaves the cover alone";
}

// Three taps give back, front, back, so the action is a toggle that works in both directions. The
// list's view is not opened first and no frame runs, so the change has to happen within the call.
TEST_F(Manager04Test, TheNameListTurnsOverAndBack) {
    const std::string back = kUp + "item_meibo/scr03_meibo_action";
    for (const bool shown : {true, false, true}) {
        Game().MeiboTauchAction();
        EXPECT_EQ(Shown(back), shown);
    }
}

// The first screen change of the stage plays the classroom door, every later one the walk; the
// corridor speaks on the first arrival only; the flower bed hides the centre button, which
// would lead to a screen this stage does not have.
TEST_F(Manager04Test, OnlyTheFirstMovePlaysTheClassroomDoor) {
    struct Row {
        std::string move;
        std::function<void()> go;
        int screen;
        std::string cue;
        std::string dialogue;
        bool centre;
    };
    // The rows form one walk and must stay in this order: a row starts on the screen where the one
    // before it ended, and the first-time sound and remark belong to the first row alone.
    const std::vector<Row> rows = {
        {"centre, classroom to corridor", [&] { stage->btn->BtnMoveCenter(); }, 2, "classroom_door", "ステージ04セリフ 0", true},
        {"door, corridor to classroom", [&] { Game().OnScrTapMove(3); }, 3, "walk", "", true},
        {"centre, classroom to corridor again", [&] { stage->btn->BtnMoveCenter(); }, 2, "walk", "", true},
        {"centre, corridor to flower bed", [&] { stage->btn->BtnMoveCenter(); }, 1, "walk", "", false},
        {"door, flower bed to corridor", [&] { Game().OnScrTapMove(2); }, 2, "walk", "", true},
    };
    EXPECT_EQ(stage->screen->now_screen, 3) << "the stage starts in the classroom";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.move);
        // Sounds add up over the walk because nothing reloads, so each row is judged by the
        // difference from these counts.
        const int door = Plays("classroom_door");
        const int walk = Plays("walk");
        row.go();
        Seconds(1);
        EXPECT_EQ(stage->screen->now_screen, row.screen);
        EXPECT_EQ(Plays("classroom_door") - door, row.cue == "classroom_door" ? 1 : 0);
        EXPECT_EQ(Plays("walk") - walk, row.cue == "walk" ? 1 : 0);
        EXPECT_EQ(Dialogue(), row.dialogue);
        EXPECT_EQ(Shown(kCentre), row.centre);
        // Closes the corridor's remark, which would otherwise still be read as the next row's
        // dialogue.
        stage->UpscreenClose(true);
        Frames(2);
    }
}

// Back taps between every step and wrong items on every gimmick leave the chain playable.
TEST_F(Manager04Test, BackSpamAndWrongItemsLeaveTheStageFinishable) {
    // The actions are called directly, whatever view is open, so this also covers taps that arrive
    // when their gimmick is not on top. The half second lets routines they start run on before the
    // second set of back taps.
    auto spam = [&] {
        for (int i = 0; i < 4; ++i) Back();
        Game().ScoopActionFlower();
        Game().LibraryDoorKey();
        Game().KmihikoukiAction();
        Game().LockerCrossAction();
        Seconds(0.5f);
        for (int i = 0; i < 4; ++i) Back();
        stage->UpscreenClose(true);
        Frames(2);
    };
    spam();
    stage->OnUpCommon("UP_scr03_bucket");
    Game().GetRod();
    spam();
    // With the rod in hand but still at its shortest, the spam below tries the plane; that must
    // not use up the rod.
    TakeInHand(kRod);
    spam();
    TakeInHand(kRod);
    for (int tap = 0; tap < 3; ++tap) Game().RodAction();
    Game().KmihikoukiAction();
    // The first back tap of this spam is the close tap that brings the plane down, so the plane
    // should be in the bar afterwards.
    spam();
    ASSERT_TRUE(InBar(kPlane));
    stage->UpscreenShow(kPlane, "upscreen", false);
    Game().ChangeActionKamiHikoki();
    spam();
    stage->OnUpCommon("UP_scr03_locker");
    Game().LockerCrossAction();
    Dial<LockerInputSt04>("UP_scr03_locker_input", kLockerCode);
    Seconds(0.6f);
    spam();
    // The locker is left and entered again without dialling: the opened lock has to outlast the
    // spam.
    stage->OnUpCommon("UP_scr03_locker");
    Game().LockerCrossAction();
    Game().GetMeibo();
    spam();
    stage->OnUpCommon("UP_scr03_bucket");
    Game().GetScoop();
    TakeInHand(kWrappedScoop);
    spam();
    stage->UpscreenClose(true);
    stage->UpscreenShow(kWrappedScoop, "upscreen", false);
    stage->OnUpCommon("UP_scr03_chain_dial");
    Dial<BucketInputSt04>("UP_scr03_chain_dial", kChainCode);
    Seconds(DialInput::kHoldSeconds + 0.1f);
    Seconds(4.6f);
    // No separate close taps follow the unwrapping: the back taps in this spam and the next are
    // what unfold the scoop and hand it over.
    spam();
    Seconds(0.6f);
    spam();
    ASSERT_TRUE(InBar(kScoop));
    stage->OnUpCommon("UP_scr01_flower");
    TakeInHand(kScoop);
    Game().ScoopActionFlower();
    Seconds(1.6f);
    spam();
    stage->OnUpCommon("UP_scr01_flower");
    // The spam above calls the same action on the dug bed, so the key may be in the bar already;
    // the check below holds whichever call took it.
    Game().ScoopActionFlower();
    ASSERT_TRUE(InBar(kKey));
    spam();
    stage->OnUpCommon("UP_scr02_library_door");
    TakeInHand(kKey);
    Game().LibraryDoorKey();
    // The turning of the key is over by 1.1 s, and the close tap counts only once the blocker is
    // down.
    Seconds(1.2f);
    Back();
    Seconds(Manager04::kClearWait + 1.5f);
    EXPECT_TRUE(ClearSaved());
}

}  // namespace
}  // namespace hoshi::test
