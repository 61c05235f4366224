/*
 * Drives stage 5's controller through its gimmicks: the metronome and its three parts, the dial
 * and star locks, the two drawers, the kana panel, the books and the rooftop wire. Tests set up
 * items and views, call the controller or a lock component directly, run time forward and then
 * read views, bar, dialogue, colliders, animators and sound counts. Tables with independent rows
 * reload the stage, while other loops keep it loaded to show that an action can be repeated. The
 * last test stands apart from the fixture: it builds its own engine and content folder to check
 * the step from stage 4 into this one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "engine/frame/ScreenManager.h"
#include "engine/items/ItemManager.h"
#include "engine/panels/BtnManager.h"
#include "platform/frame/Engine.h"
#include "platform/loading/SceneManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/space/BoxCollider.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "stages/ShippedStageFixture.h"
#include "stages/stage05/BookInputSt05.h"
#include "stages/stage05/Manager05.h"
#include "stages/stage05/ShelfInputSt05.h"
#include "stages/stage05/St05PassInput.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

// Comes first because the paths below are joined from it while the file's strings are being
// initialised, in order of definition.
const std::string kUp = "StageFrame/UpScreen/";
const std::string kShelf = kUp + "UP_scr04_shelf";
const std::string kTop = kShelf + "/scr04_Shelf_top";
const std::string kUnder = kShelf + "/scr04_Shelf_under";
const std::string kKeyAndBook = kUnder + "/scr04_zenmai_book";
const std::string kMetronome = kUp + "UP_scr03_metronome";
const std::string kPanel = "StageFrame/UI Root/ui_input_button";
const std::string kWire = kUp + "Common/UP_scr02_okujyo/scr02_harigane";
const std::string kAllBlocker = kUp + "AllBlocker";
const std::string kBookLock = kUp + "UP_scr04_st5_up_book_t2";

class Manager05Test : public ShippedStageFixture {
protected:
    Manager05Test() : ShippedStageFixture("Stage05") {}

    Manager05& Game() { return *static_cast<Manager05*>(stage); }
    // Returns a reference without a check, so the name has to be a child of the metronome that
    // carries an animator. There are two: one for the wrong run and one for the correct run.
    platform::Animator& Anim(const std::string& pendulum) {
        return *Path(kMetronome + "/" + pendulum)->GetComponent<platform::Animator>();
    }
    // Tells whether a spot takes taps, which is separate from whether it shows: the key and book
    // can lie in an open drawer and still be out of reach.
    bool Touchable(const std::string& path) { return Path(path)->GetComponent<platform::BoxCollider>()->Enabled(); }
    St05PassInput& Panel() { return *Path(kPanel)->GetComponent<St05PassInput>(); }
    std::string Typed() { return Path(kPanel + "/WordBox/Word")->GetComponent<platform::Label>()->text; }
    bool ClearSaved() { return platform::PrefStore::Default().GetString("ClearStage5", "") == "Clear"; }

    // Takes an item in hand: the one in the bar if it is there, else a new one.
    void Hand(const std::string& item) {
        const auto& slots = stage->item->box_state;
        const auto at = std::find(slots.begin(), slots.end(), item);
        // Looking in the bar first avoids granting a second copy when a test takes up the same
        // item again.
        if (at == slots.end()) return HoldItem(item);
        stage->item->ChangeItemState(static_cast<int>(at - slots.begin()), "use");
        Frames(1);
    }
    // A part fitted to the metronome as a player fits it: in hand, then its spot tapped.
    void Fit(const std::string& item, void (Manager05::*spot)()) {
        // `spot` is the controller action for the part's place. The metronome's view should be
        // open before the call, as the tests that use Fit arrange.
        Hand(item);
        (Game().*spot)();
        // Gives the fitting time to finish, then closes its remark so that the next dialogue check
        // reads the next tap's answer.
        Seconds(1.2f);
        stage->TextClose();
    }
    // The dials turned to `values` from 0, then left to stand.
    void TurnDials(const std::vector<int>& values) {
        auto& lock = *Path(kUp + "UP_scr04_tanainput")->GetComponent<ShelfInputSt05>();
        // The taps are sent in one frame and add to what the dials show, so `values` are final
        // digits only when the dials stand at 0. For 8 8 5 1 that is 22 taps.
        for (std::size_t dial = 0; dial < values.size(); ++dial)
            for (int i = 0; i < values[dial]; ++i) lock.OnBtn(static_cast<int>(dial));
        Seconds(0.6f);
    }
    // Leaves the shelf's view on top with the lower drawer unlocked but still shut. Callers need
    // one more OpenShelfUnder to pull it.
    void OpenTheDrawerLock() {
        stage->OnUpCommon("UP_scr04_shelf");
        // While the lock holds, this tap brings up the dials instead of the drawer.
        Game().OpenShelfUnder();
        TurnDials({8, 8, 5, 1});
        stage->TextClose();
    }
    // The kana panel from a spot: the remark, its close, the panel.
    void OpenPanel() {
        Game().UiButtonInput();
        Frames(2);
        // The panel opens on closing the remark, not on the first tap; without this close Type
        // would press keys of a hidden panel.
        stage->btn->BtnClose();
        Frames(2);
    }
    // Takes button numbers of the panel, not characters: 10, 6, 15 types たいか.
    void Type(const std::vector<int>& keys) {
        for (int key : keys) Panel().OnPassBtn(key);
    }
};

// The bar and move buttons are checked as well as the screen number, because a start that leaves
// them hidden would give the player no way on.
TEST_F(Manager05Test, TheStageStartsInTheLibraryWithItsOpeningAndMusic) {
    Reload();
    EXPECT_EQ(stage->screen->now_screen, 4);
    EXPECT_FALSE(log.Contains("has no screens")) << "the screens are listed from number 2";
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Top"));
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move"));
}

// The metronome's key hole with each set of parts fitted: a remark, the rattle of the wrong
// run, or the correct run.
TEST_F(Manager05Test, TheKeyHoleAnswersWhatIsFitted) {
    struct Row {
        bool key, battery, weight;
        std::string dialogue;  // right after the tap
        bool rattles, runs;
    };
    // All eight combinations are listed. Without the key the other parts make no difference; with
    // it, a missing battery gets a remark, and only then does the weight decide between the rattle
    // and the correct run.
    const std::vector<Row> rows = {
        {false, false, false, "ステージ05セリフ 23", false, false},
        {false, true, false, "ステージ05セリフ 23", false, false},
        {false, false, true, "ステージ05セリフ 23", false, false},
        {false, true, true, "ステージ05セリフ 23", false, false},
        {true, false, false, "ステージ05セリフ 17", false, false},
        {true, false, true, "ステージ05セリフ 17", false, false},
        {true, true, false, "", true, false},
        {true, true, true, "", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("key ") + (row.key ? "on" : "off") + ", battery " + (row.battery ? "on" : "off") +
                     ", weight " + (row.weight ? "on" : "off"));
        Reload();
        stage->OnUpCommon("UP_scr03_metronome");
        // ZenmaiSet serves two purposes: with the key in hand and the hole empty it fits the key,
        // and the later call below winds it.
        if (row.key) Fit("item_zenmai", &Manager05::ZenmaiSet);
        if (row.battery) Fit("item_denchi", &Manager05::DenchiSet);
        if (row.weight) Fit("item_omori", &Manager05::OmoriSet);
        // Counted after the fitting, so that the difference below belongs to the one tap under
        // test.
        const int winds = Plays("zenmai");
        Game().ZenmaiSet();
        Frames(2);
        EXPECT_EQ(Dialogue(), row.dialogue);
        EXPECT_EQ(Plays("zenmai") - winds, row.rattles || row.runs ? 1 : 0);
        EXPECT_EQ(Anim("scr03_hari_false").GetBool("bad"), row.rattles);
        EXPECT_EQ(Anim("scr03_hari_true").GetBool("true"), row.runs);
        // Both runs hold taps off while they last, the wrong one as well; the remarks do not.
        EXPECT_EQ(Shown(kAllBlocker), row.rattles || row.runs);
        EXPECT_EQ(Shown(kMetronome + "/scr03_metro_zenmai_true"), row.runs);
        if (row.rattles) {
            // After the rattle everything has to be put back: the blocker down and the animator's
            // flag off, with a remark in place of the movement.
            Seconds(Manager05::kBadSeconds + 0.1f);
            EXPECT_EQ(Dialogue(), "ステージ05セリフ 25");
            EXPECT_FALSE(Shown(kAllBlocker));
            EXPECT_FALSE(Anim("scr03_hari_false").GetBool("bad"));
        }
    }
}

// The correct run keeps every tap off for 14.5 s, says nothing after, and plays again on
// the next tap.
TEST_F(Manager05Test, TheCorrectRunBlocksTapsForFourteenAndAHalfSeconds) {
    stage->OnUpCommon("UP_scr03_metronome");
    // The key goes in last here, while the table above fits it first, so the two tests together
    // show that the order of fitting does not matter.
    Fit("item_denchi", &Manager05::DenchiSet);
    Fit("item_omori", &Manager05::OmoriSet);
    Fit("item_zenmai", &Manager05::ZenmaiSet);
    // The second pass finds leftovers of the first, such as an animator flag, a blocker or a key
    // that was not put back.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Game().ZenmaiSet();
        Seconds(0.2f);
        EXPECT_EQ(Anim("scr03_hari_true").CurrentState(), "run");
        EXPECT_TRUE(Shown(kMetronome + "/scr03_UP_window/scr03_UP_kana_ta")) << "the word starts with the lamp";
        // 0.2 s and 14.0 s make 14.2 s, still inside the run; the 0.4 s further down reaches 14.6
        // s, just past its end.
        Seconds(14.0f);
        EXPECT_TRUE(Shown(kAllBlocker)) << "still running at 14.2 s";
        // The winding sound stops before the run does, so its end must not be taken as the sign
        // that taps are free again.
        EXPECT_FALSE(Sounding("zenmai"));
        Seconds(0.4f);
        EXPECT_FALSE(Shown(kAllBlocker));
        EXPECT_EQ(Anim("scr03_hari_true").CurrentState(), "rest");
        EXPECT_EQ(Dialogue(), "");
        // An exact comparison: the key has to be set back to 0, not merely turned to somewhere
        // near it.
        EXPECT_EQ(Path(kMetronome + "/scr03_metro_zenmai_true")->rotation.z, 0.0f) << "the key back at rest";
    }
}

// The star lock: six presses in the order of the history book, then the confirm button.
TEST_F(Manager05Test, TheStarLockOpensOnlyOnTheSixPressesAlone) {
    struct Row {
        std::string name;
        std::vector<int> presses;
        bool opens;
    };
    const std::vector<int> right = {1, 0, 1, 1, 0, 1};
    // The lock has to compare the complete list of presses. The second and third rows contain the
    // six in the right order, with one press too many after or before them, and both must fail;
    // five right presses are not enough either.
    const std::vector<Row> rows = {
        {"the six", right, true},
        {"the six and one more", {1, 0, 1, 1, 0, 1, 1}, false},
        {"a wrong press, then the six", {0, 1, 0, 1, 1, 0, 1}, false},
        {"five of them", {1, 0, 1, 1, 0}, false},
        {"none", {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reload();
        stage->ItemGet("item_book_t", false, false);
        stage->UpscreenShow("item_book_t", "upscreen", false);
        // With the lock still shut, this tap on the book leads to the lock's view.
        Game().ZenmaiBookAction();
        ASSERT_EQ(TopView(), "UP_scr04_st5_up_book_t2");
        auto& lock = *Path(kBookLock)->GetComponent<BookInputSt05>();
        for (int press : row.presses) {
            lock.OnBtn(press);
            Seconds(0.15f);
        }
        // Presses are judged here and not while they are made, which is why a seventh press can
        // spoil a right six.
        lock.OnOkBtn();
        Frames(2);
        EXPECT_EQ(lock.isclear, row.opens);
        EXPECT_EQ(Plays("open_lock"), row.opens ? 1 : 0);
        EXPECT_EQ(Dialogue(), row.opens ? "共通セリフ 2" : "");
        // Success goes back to the book's view; failure stays at the lock for another try.
        EXPECT_EQ(TopView(), row.opens ? "item_book_t" : "UP_scr04_st5_up_book_t2");
        if (row.opens) continue;
        EXPECT_TRUE(lock.pushes.empty()) << "a failed try starts over";
        Seconds(0.6f);
        // Tries again without a reload. A press left over from the failed try would make the list
        // longer than six and keep the lock shut.
        for (int press : right) {
            lock.OnBtn(press);
            Seconds(0.15f);
        }
        lock.OnOkBtn();
        Frames(2);
        EXPECT_TRUE(lock.isclear) << "the six alone open it after a failure";
    }
}

// The key and book in the lower drawer can be taken only if the top drawer was shut when
// the lower one was last pulled or pushed.
TEST_F(Manager05Test, TheLowerDrawerIsReachableOnlyIfTheTopWasShutWhenItMoved) {
    struct Row {
        std::string name;
        std::vector<void (Manager05::*)()> taps;  // after the dial lock is open
        bool under_open;
        bool reachable;
    };
    using M = Manager05;
    // The top drawer counts at the moment the lower one moves, and its later moves change nothing.
    // In the fourth row the lower drawer is pulled under an open top, so shutting the top
    // afterwards does not help; the fifth row pushes and pulls it again with the top shut, and
    // then the things can be taken.
    const std::vector<Row> rows = {
        {"top shut, lower opened", {&M::OpenShelfUnder}, true, true},
        {"top open, lower opened", {&M::OpenShelfTop, &M::OpenShelfUnder}, true, false},
        {"lower opened, then top opened", {&M::OpenShelfUnder, &M::OpenShelfTop}, true, true},
        {"top open, lower opened, top shut", {&M::OpenShelfTop, &M::OpenShelfUnder, &M::OpenShelfTop}, true, false},
        {"then the lower pushed and pulled again",
         {&M::OpenShelfTop, &M::OpenShelfUnder, &M::OpenShelfTop, &M::OpenShelfUnder, &M::OpenShelfUnder}, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reload();
        OpenTheDrawerLock();
        ASSERT_EQ(TopView(), "UP_scr04_shelf") << "the lock's success goes back to the shelf";
        const int drawers = Plays("drawer");
        for (auto tap : row.taps) {
            (Game().*tap)();
            // Runs frames between taps so that their sounds can start separately and be counted
            // one for one.
            Frames(2);
        }
        // Pulling and pushing both sound: the last row's five taps give five drawer sounds.
        EXPECT_EQ(Plays("drawer") - drawers, static_cast<int>(row.taps.size()));
        EXPECT_EQ(Shown(kUnder), row.under_open);
        // Looks at the collider, because the drawer shows as open in the rows where its contents
        // are out of reach too.
        EXPECT_EQ(Touchable(kKeyAndBook), row.reachable);
    }
}

// Covers the near miss, the opening and the reset in one go: the lock must still take taps after a
// wrong code, and leaving the shelf must shut both drawers with a single back tap.
TEST_F(Manager05Test, TheLowerDrawerWantsItsDialsFirstAndBothDrawersShutWhenTheShelfCloses) {
    stage->OnUpCommon("UP_scr04_shelf");
    Game().OpenShelfUnder();
    EXPECT_EQ(TopView(), "UP_scr04_tanainput");
    TurnDials({8, 8, 5, 0});
    EXPECT_EQ(TopView(), "UP_scr04_tanainput") << "8 8 5 0 stays shut";
    auto& lock = *Path(kUp + "UP_scr04_tanainput")->GetComponent<ShelfInputSt05>();
    // Dial 3 stands at 0, so one more tap completes 8 8 5 1 without touching the other dials.
    lock.OnBtn(3);
    Seconds(0.6f);
    EXPECT_EQ(TopView(), "UP_scr04_shelf");
    EXPECT_EQ(Dialogue(), "共通セリフ 2");
    stage->TextClose();
    // The lock gave but the drawer did not move, so the lower drawer needs its own tap below.
    Game().OpenShelfTop();
    Game().OpenShelfUnder();
    EXPECT_TRUE(Shown(kTop));
    EXPECT_TRUE(Shown(kUnder));
    Back();
    EXPECT_EQ(TopView(), "");
    EXPECT_FALSE(Shown(kTop));
    EXPECT_FALSE(Shown(kUnder));
}

// The kana panel, opened from a spot of the glass case once its remark is closed.
TEST_F(Manager05Test, TheKanaPanelTakesOnlyTheWord) {
    struct Row {
        std::string name;
        std::vector<int> keys;
        bool no_words;  // the scene's list of accepted words emptied
        bool accepted;
    };
    // The backwards row has the right keys in the wrong order. The last row types the right word
    // against an empty list: with nothing to match, the panel has to refuse and not accept by
    // default.
    const std::vector<Row> rows = {
        {"たいか", {10, 6, 15}, false, true},
        {"a wrong word", {0, 1}, false, false},
        {"the word backwards", {15, 6, 10}, false, false},
        {"nothing typed", {}, false, false},
        {"たいか with no word to match", {10, 6, 15}, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reload();
        // The rows below mean something only if the scene accepts exactly this one word, so a
        // change to the scene's list stops the test here.
        ASSERT_EQ(Panel().textanswer, std::vector<std::string>{"たいか"});
        // Has to follow the check above, which would fail on the emptied list.
        if (row.no_words) Panel().textanswer.clear();
        OpenPanel();
        ASSERT_TRUE(Shown(kPanel));
        EXPECT_TRUE(Shown("StageFrame/ScreenBlocker"));
        // While the panel is open the move buttons are away and the screen is blocked, so the
        // player cannot walk off in the middle of a word.
        EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move"));
        Type(row.keys);
        Panel().OnOkBtn();
        Frames(2);
        EXPECT_FALSE(Shown(kPanel));
        EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Top"));
        EXPECT_EQ(Dialogue(), row.accepted ? "ステージ05セリフ 4" : "ステージ05セリフ 8");
        // A wrong word leaves the spot on the case open for another try; the right one turns it
        // off.
        EXPECT_EQ(Touchable("Screens/Screen_04/scr04_case/scr04_ui_input_03"), !row.accepted);
        if (!row.accepted) {
            // The failed word is wiped, so the next try does not add its characters to the old
            // ones.
            EXPECT_EQ(Typed(), "");
        }
        // The answer and the book are two steps: the confirm button gives the remark, and closing
        // that remark hands over the book.
        stage->btn->BtnClose();
        Frames(2);
        EXPECT_EQ(InBar("item_book_g"), row.accepted) << "the era-name book comes with the close";
        EXPECT_EQ(TopView(), row.accepted ? "item_book_g" : "");
    }
}

// Back and close taps after the word and after the wire: each step happens once.
TEST_F(Manager05Test, EachBackTapIsOneStep) {
    OpenPanel();
    Type({10, 6, 15});
    Panel().OnOkBtn();
    Frames(2);
    // The first of these closes the remark and hands over the book; the other three check that the
    // same step is not repeated.
    for (int i = 0; i < 4; ++i) Back();
    EXPECT_EQ(Plays("get"), 1) << "the era-name book is handed over once";
    EXPECT_FALSE(Shown(kPanel)) << "the panel stays away once the word is in";

    stage->ItemGet("item_penchi", true, false);
    Frames(1);
    stage->OnUpCommon("UP_scr02_okujyo");
    Game().PenchiOpenAction();
    Frames(2);
    EXPECT_FALSE(Shown(kWire));
    EXPECT_EQ(Dialogue(), "ステージ05セリフ 13");
    // Turning a line of text and closing it go through different buttons. The clear must hang on
    // the close, or a tap to read on would start it.
    stage->btn->BtnTap();
    Frames(2);
    EXPECT_FALSE(ClearSaved()) << "a tap that turns a line is no step";
    Back();
    EXPECT_EQ(TopView(), "UP_scr02_okujyo_zoom");
    // More back taps and a second cut while the clear is under way; neither may start it again,
    // which the log count at the end confirms.
    for (int i = 0; i < 4; ++i) Back();
    Game().PenchiOpenAction();
    // The clear is saved after kClearWait, not at the tap, so the store is read well after that
    // time.
    Seconds(Manager05::kClearWait + 3.0f);
    EXPECT_TRUE(ClearSaved());
    EXPECT_EQ(platform::PrefStore::Default().GetInt("LastStage", 0), 5);
    EXPECT_EQ(log.Count("clearstage=5"), 1) << "the clear runs once";
}

// Owning the pliers is not enough: they have to be the item in hand, and a refused try must not
// use them up.
TEST_F(Manager05Test, TheWireWantsThePliersInHand) {
    for (const std::string hand : {"", "item_denchi"}) {
        SCOPED_TRACE("in hand: " + hand);
        Reload();
        if (!hand.empty()) HoldItem(hand);
        // Added second and not in hand, so the battery, or the empty hand, stays what the wire is
        // tried with.
        stage->ItemGet("item_penchi", false, false);
        stage->OnUpCommon("UP_scr02_okujyo");
        Game().PenchiOpenAction();
        Frames(2);
        EXPECT_EQ(Dialogue(), "共通セリフ 12");
        EXPECT_TRUE(Shown(kWire));
        EXPECT_TRUE(InBar("item_penchi"));
    }
}

// Leafing a book and going back shows its cover again; the first leaf after that opens page 1.
TEST_F(Manager05Test, LeafedBooksOpenOnTheirCoverAgain) {
    struct Row {
        std::string view, book;
        void (Manager05::*leaf)();
    };
    // Both books have three pages, numbered from the cover at 0. The rows differ only in view,
    // page path and leafing action.
    const std::vector<Row> rows = {
        {"UP_scr04_nihonshi", "scr04_UP_nihonshi_book/nihonshi_p", &Manager05::Nihonshi},
        {"item_book_g", "item_UP_gengou_book/gengou_p", &Manager05::NihonGengou},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.view);
        const std::string page = kUp + row.view + "/" + row.book;
        // Nothing reloads between the rounds, so each depends on the back tap before it. After the
        // round with one leaf, a book that kept its place would reach 1 + 2 = 3, the cover, where
        // page 2 is expected.
        for (const int leaves : {1, 2, 3}) {
            stage->UpscreenShow(row.view, "upscreen", false);
            for (int i = 0; i < leaves; ++i) {
                (Game().*row.leaf)();
                Seconds(0.15f);
            }
            // The third leaf comes round to the cover: 3 % 3 is 0.
            EXPECT_TRUE(Shown(page + std::to_string(leaves % 3)));
            Back();
            EXPECT_TRUE(Shown(page + "0"));
            EXPECT_FALSE(Shown(page + "1"));
            EXPECT_FALSE(Shown(page + "2"));
        }
    }
}

// On the stairs the centre button would lead to a screen the stage does not have.
TEST_F(Manager05Test, TheStairsHaveNoCentreButtonAndTheirDoorsLeadToBothRooms) {
    stage->btn->BtnMoveCenter();
    Seconds(1);
    EXPECT_EQ(stage->screen->now_screen, 2);
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move/Center"));
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move/Left"));
    // On the stairs the left button opens the rooftop door's view instead of changing the screen,
    // so the back tap below returns to the stairs.
    stage->btn->BtnMoveLeft();
    Frames(2);
    EXPECT_EQ(TopView(), "UP_scr02_okujyo");
    Back();
    // Closing a view brings the move buttons back, which must not bring back the hidden centre one
    // with them.
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move/Center")) << "nor after the rooftop door";
    for (const int room : {3, 4}) {
        stage->OnScrTapMove(room);
        Seconds(1);
        EXPECT_EQ(stage->screen->now_screen, room);
        EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/Move/Center"));
        // From either room the centre button leads to the stairs, so each pass ends where the next
        // begins.
        stage->btn->BtnMoveCenter();
        Seconds(1);
        EXPECT_EQ(stage->screen->now_screen, 2);
    }
}

// Back spam, wrong items on every gimmick and the menu midway leave the chain playable.
TEST_F(Manager05Test, BackSpamAndWrongItemsLeaveTheStageFinishable) {
    auto spam = [&](const std::string& hand) {
        if (!hand.empty()) Hand(hand);
        stage->OnUpCommon("UP_scr03_metronome");
        Game().ZenmaiSet();
        Game().DenchiSet();
        Game().OmoriSet();
        // Long enough to wait out a rattle if these taps started one; its blocker would otherwise
        // swallow what follows.
        Seconds(Manager05::kBadSeconds + 0.5f);
        stage->OnUpCommon("UP_scr02_okujyo");
        Game().PenchiOpenAction();
        for (int i = 0; i < 5; ++i) Back();
        stage->MenuShow();
        Frames(2);
        stage->MenuClose();
        Frames(2);
    };
    spam("");
    OpenTheDrawerLock();
    // The top drawer is still shut here, which is what puts the key and book within reach.
    Game().OpenShelfUnder();
    Game().GetZenmaiBook();
    spam("item_book_t");
    stage->UpscreenShow("item_book_t", "upscreen", false);
    Game().ZenmaiBookAction();
    auto& lock = *Path(kBookLock)->GetComponent<BookInputSt05>();
    for (int press : {1, 0, 1, 1, 0, 1}) {
        lock.OnBtn(press);
        Seconds(0.15f);
    }
    lock.OnOkBtn();
    Frames(2);
    spam("item_zenmai");
    stage->UpscreenShow("item_book_t", "upscreen", false);
    // The pliers are fetched without pressing the stars again, so the opened lock has to outlast
    // the spam.
    Game().ZenmaiBookAction();
    Game().GetPenchi();
    spam("item_penchi");
    stage->UpscreenClose(true);
    Game().GetDenchi();
    stage->OnUpCommon("UP_scr04_shelf");
    Game().OpenShelfTop();
    Game().GetOmori();
    spam("item_omori");
    stage->UpscreenClose(true);
    stage->OnUpCommon("UP_scr03_metronome");
    Fit("item_zenmai", &Manager05::ZenmaiSet);
    Fit("item_denchi", &Manager05::DenchiSet);
    Fit("item_omori", &Manager05::OmoriSet);
    Game().ZenmaiSet();
    // Waits for the correct run to end before the next taps, since the blocker is up for its whole
    // length.
    Seconds(Manager05::kRunSeconds + 0.2f);
    spam("item_penchi");
    stage->UpscreenClose(true);
    OpenPanel();
    // A wrong word goes first, to show that the panel can be opened again and still take the right
    // one.
    Type({0});
    Panel().OnOkBtn();
    Frames(2);
    Back();
    OpenPanel();
    Type({10, 6, 15});
    Panel().OnOkBtn();
    Frames(2);
    Back();
    ASSERT_TRUE(InBar("item_book_g"));
    spam("item_book_g");
    Hand("item_penchi");
    stage->OnUpCommon("UP_scr02_okujyo");
    Game().PenchiOpenAction();
    Frames(2);
    Back();
    Seconds(Manager05::kClearWait + 3.0f);
    EXPECT_TRUE(ClearSaved());
}

// Stage 4's 「次のステージへ」 loads this stage: "Next" from stage 4 is "Stage05". Stage 4's own
// scene is another engineer's, so the test stage stands in for it, loaded as "Stage04" from a
// content folder that is the repository's with that one scene added.
TEST(Stage05EntryTest, StageFoursNextLeadsHere) {
    namespace fs = std::filesystem;
    // A content folder of its own lets the test place a scene under the name Stage04 without
    // touching the repository.
    TestContent data;
    // The scenes folder is left out of the links on purpose: through a linked folder, the write
    // below would land in the repository's own scenes.
    for (const auto& entry : fs::directory_iterator(RepoContent()))
        if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), data.Dir() / entry.path().filename());
    // Comes before the link to Stage05, because the scenes folder has to exist before a link can
    // be made in it.
    data.Write("scenes/Stage04.json", ReadRepoContent("scenes/Stage00.json"));
    fs::create_symlink(fs::path(RepoContent()) / "scenes/Stage05.json", data.Dir() / "scenes/Stage05.json");

    RegisterAllTypes();
    // The screen state is static and outlives a test, so it is reset here and again at the end to
    // keep tests apart.
    platform::Screen::Reset();
    platform::Engine engine{platform::EngineOptions{data.DirString()}};
    platform::UiSystem ui_system;
    engine.AddSystem(&ui_system);
    // Keeps what the test saves in its own folder. The default store is global too, which is why
    // it is unset at the end.
    platform::PrefStore::SetDefault(platform::PrefStore::Open(data.Dir() / "prefs.sqlite"));
    ASSERT_TRUE(engine.Scenes().LoadNow("Stage04"));
    EXPECT_EQ(GameEngine::StageNum(), 4);
    auto* four = engine.Scenes().FindComponent<GameManager>();
    ASSERT_NE(four, nullptr);
    // SceneMove gives back a routine and does nothing visible until it is run over the frames that
    // RunFor provides.
    four->StartRoutine(four->SceneMove("Next"));
    engine.RunFor(3);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Stage05");
    EXPECT_NE(engine.Scenes().FindComponent<Manager05>(), nullptr);
    // The scenes go down while the UI system is still attached. The system is then removed because
    // it is declared after the engine and so destroyed first, which would leave the engine holding
    // a pointer to a dead object.
    engine.Scenes().TearDownAll();
    engine.RemoveSystem(&ui_system);
    platform::PrefStore::SetDefault(nullptr);
    platform::Screen::Reset();
}

}  // namespace
}  // namespace hoshi::test
