#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/frame/UpscreenManager.h"
#include "engine/panels/BtnManager.h"
#include "platform/loading/SceneManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "stages/ShippedStageFixture.h"
#include "stages/StageConventions.h"
#include "stages/stage07/JomaeInputSt07.h"
#include "stages/stage07/Manager07.h"
#include "stages/stage07/St07PassInput.h"

namespace hoshi::test {
namespace {

const std::string kLockView = "StageFrame/UpScreen/UP_st7_jyomae_zoom";
const std::string kLockPlate = kLockView + "/scr07_jyomae_lock_zoom";
const std::string kPanel = "StageFrame/UI Root/ui_input07_button";
const std::string kAllBlocker = "StageFrame/UpScreen/AllBlocker";
const std::string kPetal = "item_sorumi_parts";

class Manager07Test : public ShippedStageFixture {
protected:
    Manager07Test() : ShippedStageFixture("Stage07") {}

    Manager07& Game() { return *static_cast<Manager07*>(stage); }
    JomaeInputSt07& Lock() { return *Path(kLockView)->GetComponent<JomaeInputSt07>(); }
    St07PassInput& Panel() { return *Path(kPanel)->GetComponent<St07PassInput>(); }
    std::string Button(int n) { return kLockPlate + "/scr07_jyomae_0" + std::to_string(n); }
    // Whether each of the five buttons takes a tap now.
    std::vector<bool> ButtonsOn() {
        std::vector<bool> on;
        for (platform::Component* col : Lock().btncols) on.push_back(col->Enabled());
        return on;
    }
    bool AllOn() { return ButtonsOn() == std::vector<bool>(5, true); }
    bool AllOff() { return ButtonsOn() == std::vector<bool>(5, false); }
    // At the shrine door's lock, its view open, with the petal piece fitted when asked.
    void AtTheLock(bool fitted) {
        stage->OnUpCommon("UP_st7_jyomae1_back");
        stage->OnUpCommon("UP_st7_jyomae_zoom");
        if (!fitted) return;
        HoldItem(kPetal);
        Game().HanabiraSet();
        Frames(1);
    }
    // Presses with time for each to come back (0.2 s, or 0.7 s after a fifth).
    void Press(const std::vector<int>& presses) {
        for (int n : presses) {
            Lock().OnBtn(n);
            Seconds(Lock().pushcount == 0 || Lock().pushcount == 5 ? 0.75f : 0.25f);
        }
    }
    // Open lock, its remark up: the state the closing sequence starts from.
    void LockOpened() {
        AtTheLock(true);
        Press({5, 4, 1, 5, 4});
        Seconds(0.6f);
        ASSERT_EQ(Game().EndCount(), 1);
    }
    bool ClearSaved() { return platform::PrefStore::Default().GetString("ClearStage7", "") == "Clear"; }
};

// Before the piece is fitted the five buttons take no tap, through the hit tests too; the empty
// slot says what it wants. Fitting the piece turns them on.
TEST_F(Manager07Test, TheLockButtonsAreOffUntilThePetalPieceIsFitted) {
    AtTheLock(false);
    EXPECT_TRUE(AllOff());
    Game().HanabiraSet();
    Frames(1);
    EXPECT_EQ(Dialogue(), "ステージ07セリフ 14");
    EXPECT_TRUE(AllOff());
    EXPECT_TRUE(Shown(kLockPlate + "/scr07_jyomae_action/scr07_hanabira_zoom"));
    stage->TextClose();

    // A piece in the bar but not in hand does not fit either.
    stage->ItemGet(kPetal, false, false);
    Frames(1);
    Game().HanabiraSet();
    Frames(1);
    EXPECT_TRUE(AllOff());
    stage->TextClose();

    stage->ItemSelect(0);
    Frames(1);
    ASSERT_TRUE(ItemInHand(*stage, kPetal));
    Game().HanabiraSet();
    Frames(1);
    EXPECT_TRUE(AllOn());
    EXPECT_FALSE(InBar(kPetal)) << "the piece is used up";
    EXPECT_FALSE(Shown(kLockPlate + "/scr07_jyomae_action/scr07_hanabira_zoom"));
    EXPECT_FALSE(Shown("Screens/Screen_07/scr07_jinjya_door/jyomaeobj/hanabiraobj"));
    EXPECT_FALSE(Path(kLockPlate + "/scr07_jyomae_action")->GetComponent<platform::Component>()->Enabled());
}

// The five slots start at 0 and are compared after every press: only the whole order opens.
TEST_F(Manager07Test, OnlyTheWholeOrderOpensTheLock) {
    struct Row {
        std::vector<int> presses;
        bool opens;
        int failures;  // remarks of a wrong attempt
    };
    const std::vector<Row> rows = {
        {{5}, false, 0},
        {{5, 4, 1}, false, 0},
        {{5, 4, 1, 5}, false, 0},
        {{4, 1, 5, 4}, false, 0},
        {{1, 5, 4}, false, 0},
        {{5, 4, 1, 5, 5}, false, 1},
        {{4, 5, 1, 5, 4}, false, 1},
        {{1, 2, 3, 4, 5, 5, 4, 1, 5, 4}, true, 1},
        {{5, 4, 1, 5, 4}, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.presses));
        Reload();
        AtTheLock(true);
        log.Clear();
        Press(row.presses);
        Seconds(0.6f);
        EXPECT_EQ(Lock().isok, row.opens);
        EXPECT_EQ(Game().EndCount(), row.opens ? 1 : 0);
        EXPECT_EQ(Plays("open_lock"), row.opens ? 1 : 0);
        if (!row.opens) {
            EXPECT_EQ(Dialogue(), row.failures ? "共通セリフ 4" : "");
        }
    }
}

// A press turns the row off; it comes back 0.2 s later, and 0.7 s after a fifth press.
TEST_F(Manager07Test, TheButtonsComeBackAfterTheirPause) {
    struct Row {
        std::string when;
        std::vector<int> before;  // presses already made, each given its time
        float back_after;
    };
    const std::vector<Row> rows = {
        {"a first press", {}, 0.2f},
        {"a fourth press", {5, 4, 1}, 0.2f},
        {"a wrong fifth press", {5, 4, 1, 5}, 0.7f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.when);
        Reload();
        AtTheLock(true);
        Press(row.before);
        ASSERT_TRUE(AllOn());
        Lock().OnBtn(3);
        EXPECT_TRUE(AllOff());
        EXPECT_FALSE(Shown(Button(3) + "/Face")) << "the pressed button hides";
        Seconds(row.back_after - 0.05f);
        EXPECT_TRUE(AllOff());
        Seconds(0.1f);
        EXPECT_TRUE(AllOn());
        EXPECT_TRUE(Shown(Button(3) + "/Face"));
    }
}

// Once the closing sequence has begun, nothing the player taps starts the clear again or lifts
// the blocker: the science book's page and the shrine door open nothing, back taps do nothing.
TEST_F(Manager07Test, TheClearRunsOnceUnderATapStorm) {
    struct Row {
        std::string way;
        std::function<void()> begin;
    };
    const std::vector<Row> rows = {
        {"the close tap opens the door", [&] { Back(); }},
        {"the open door tapped", [&] { Game().JinjyaDoorAction(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.way);
        Reload();
        stage->ItemGet("item_book_sci1", true, false);
        LockOpened();
        log.Clear();
        row.begin();
        bool blocker_lifted = false;
        for (int i = 0; i < 60 * 5; ++i) {
            if (i % 7 == 0) Game().TanoshiKagakubook();
            if (i % 11 == 0) Game().JinjyaDoorAction();
            if (i % 13 == 0) stage->btn->BtnBack();
            if (i % 17 == 0) stage->btn->BtnClose();
            Frames(1);
            if (!ClearSaved() && !Shown(kAllBlocker)) blocker_lifted = true;
        }
        Seconds(3);
        EXPECT_FALSE(blocker_lifted);
        EXPECT_TRUE(ClearSaved());
        EXPECT_EQ(log.Count("clearstage="), 1);
        EXPECT_EQ(Plays("clear"), 1);
        EXPECT_EQ(Plays("page"), 0);
    }
}

// The door's own order: the lock falls, the door fades open, then the clear.
TEST_F(Manager07Test, TheCloseTapOpensTheShrineThenClears) {
    LockOpened();
    Back();
    EXPECT_EQ(TopView(), "UP_st7_jyomae1_back");
    Seconds(1.1f);
    EXPECT_FALSE(Shown("Screens/Screen_07/scr07_jinjya_door/jyomaeobj"));
    EXPECT_EQ(Plays("jyoumae"), 1);
    Seconds(2.1f);
    EXPECT_EQ(TopView(), "");
    EXPECT_EQ(Plays("jinjya_tobira"), 1);
    EXPECT_FALSE(ClearSaved());
    Seconds(0.5f + Manager07::kClearWait + 3);
    EXPECT_TRUE(ClearSaved());
}

// The kana panel on the shipped scene: the title from the notice board borrows the book, and
// an answer list left empty accepts nothing, not even an empty word.
TEST_F(Manager07Test, TheKanaPanelTakesTheBoardsTitleAndNothingWithoutAnAnswer) {
    struct Row {
        std::string what;
        std::vector<std::string> answers;  // the scene's, unless replaced
        std::vector<int> keys;
        bool accepted;
    };
    const std::vector<int> title = {2, 12, 14, 10, 18, 15, 1};  // た の し い か が く
    const std::vector<Row> rows = {
        {"the board's title", {"たのしいかがく"}, title, true},
        {"half the title", {"たのしいかがく"}, {2, 12, 14, 10}, false},
        {"nothing typed", {"たのしいかがく"}, {}, false},
        {"no answer, nothing typed", {}, {}, false},
        {"no answer, the title typed", {}, title, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reload();
        ASSERT_EQ(Panel().textanswer, std::vector<std::string>{"たのしいかがく"}) << "the shipped title";
        Panel().textanswer = row.answers;
        stage->ItemGet("item_li_card", false, false);
        Game().UiButtonInput();
        Frames(1);
        EXPECT_EQ(Dialogue(), "ステージ07セリフ 2");
        stage->TextClose();
        Back();
        ASSERT_TRUE(Shown(kPanel)) << "closing the remark shows the panel";
        for (int key : row.keys) Panel().OnPassBtn(key);
        Panel().OnOkBtn();
        Frames(1);
        EXPECT_FALSE(Shown(kPanel));
        EXPECT_EQ(Panel().inputok, row.accepted);
        EXPECT_EQ(Dialogue(), row.accepted ? "ステージ07セリフ 4" : "ステージ07セリフ 8");
        if (!row.accepted) {
            EXPECT_EQ(Panel().text->text, "") << "a wrong title is wiped";
        }
        stage->TextClose();
        Back();
        EXPECT_EQ(InBar("item_book_sci1"), row.accepted);
        EXPECT_EQ(InBar("item_li_card"), !row.accepted);
        EXPECT_EQ(Game().BookCount(), row.accepted ? 2 : 0);
    }
}

// The title is spelled with the panel's own keys, and the keys show them.
TEST_F(Manager07Test, TheKeysShowTheirKana) {
    Game().UiButtonInput();
    stage->TextClose();
    Back();
    ASSERT_TRUE(Shown(kPanel));
    const std::vector<std::string>& kana = Panel().Kana();
    for (int i = 0; i < 20; ++i) {
        const auto* caption = Path(kPanel + "/Key" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "/Caption")
                                  ->GetComponent<platform::Label>();
        EXPECT_EQ(caption->text, kana[i]) << "key " << i;
    }
}

// A letter piece close up goes back to the open box, not to the shrine; the box shuts once
// every view is gone. The sign speaks once and opens every time.
TEST_F(Manager07Test, BackFromALetterPieceReturnsToTheOpenBox) {
    const std::string box = "StageFrame/UpScreen/UP_st7_kibako_box";
    for (int num = 1; num <= 6; ++num) {
        SCOPED_TRACE(num);
        stage->OnUpCommon("UP_st7_kibako_box");
        Game().OpenKibako();
        stage->TextClose();
        Game().ActionUpKibako(num);
        Frames(1);
        EXPECT_FALSE(Shown(box + "/kibako_parts_col"));
        stage->btn->BtnClose();
        Frames(2);
        EXPECT_EQ(TopView(), "UP_st7_kibako_box");
        EXPECT_TRUE(Shown(box + "/kibako_parts_col"));
        EXPECT_TRUE(Shown(box + "/scr07_kibako_body"));
        Back();
        EXPECT_EQ(TopView(), "");
        EXPECT_TRUE(Shown(box + "/scr07_kibako_futa"));
        EXPECT_FALSE(Shown(box + "/kibako_parts_col"));
    }
    for (int look = 0; look < 3; ++look) {
        Game().FastKanbanLook();
        Frames(1);
        EXPECT_EQ(TopView(), "UP_st7_up_kanban1");
        EXPECT_EQ(Dialogue(), look == 0 ? "ステージ07セリフ 0" : "");
        stage->TextClose();
        stage->UpscreenClose(true);
        Frames(1);
    }
}

// Stage 6's 「次のステージへ」 loads this stage.
TEST_F(Manager07Test, StageSixsNextLeadsHere) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Stage06"));
    GameManager* six = engine.Scenes().Find("GameManager")->GetComponent<GameManager>();
    ASSERT_NE(six, nullptr);
    six->StartRoutine(six->SceneMove("Next"));
    Seconds(3);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Stage07");
    EXPECT_NE(engine.Scenes().Find("GameManager")->GetComponent<Manager07>(), nullptr);
}

}  // namespace
}  // namespace hoshi::test
