// The puzzle input families on small scenes of their own: a controller whose zoom views say
// which view is open, a row of buttons with touch areas, and a probe on the events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame/GameEngine.h"
#include "engine/frame/UpscreenManager.h"
#include "platform/loading/SceneManager.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/UiFixture.h"
#include "stages/stage03/BoxInputSt03.h"
#include "stages/stage05/BookInputSt05.h"
#include "stages/stage05/St05PassInput.h"
#include "stages/stage06/BoxInputSt06.h"
#include "stages/stage07/JomaeInputSt07.h"
#include "stages/stage07/St07PassInput.h"
#include "stages/stage08/ScreenInputSt08.h"
#include "support/Probe.h"

namespace hoshi::test {
namespace {

using platform::SceneObject;

// LockScene turns one of these into a scene. With an empty failure_field the scene has no failure
// event, so a failed attempt leaves no trace in the journal and its case expects 0 failures.
struct LockShape {
    std::string type;
    int buttons;
    std::string view;            // the zoom view the lock sits in
    std::string pictures_field;  // "btns" or "push_btn"
    std::string failure_field;   // "ngevent", "errorevent" or ""
    bool confirm = false;        // has an okbtn
};

// Buttons are named b0, b1 and so on. The lock's lists refer to them by these names, so LockScene
// has to build the same ones.
std::string Button(int n) {
    return R"({"name": "b)" + std::to_string(n) + R"(", "size": [60, 60], "components": [
      {"type": "Sprite2D", "sprite": "white"}, {"type": "BoxCollider2D"}]})";
}

// References read "@Object/child#Component", and the part after # is left out for the pictures.
// For two buttons the pictures become "@Lock/b0", "@Lock/b1" and the colliders the same with
// #BoxCollider2D.
std::string LockScene(const LockShape& shape) {
    std::string pictures, colliders, children;
    for (int n = 0; n < shape.buttons; ++n) {
        const std::string sep = n ? ", " : "";
        pictures += sep + "\"@Lock/b" + std::to_string(n) + "\"";
        colliders += sep + "\"@Lock/b" + std::to_string(n) + "#BoxCollider2D\"";
        children += sep + Button(n);
    }
    // Success pokes the probe and failure makes it say "ng". These two journal entries are what
    // the tests count, so changing either text here means changing the Count calls too.
    std::string fields = R"("mana": "@Game#GameEngine", "okevent": [{"target": "@Probe#Probe", "op": "Poke"}], ")" +
                         shape.pictures_field + "\": [" + pictures + "], \"btncols\": [" + colliders + "]";
    if (!shape.failure_field.empty())
        fields += ", \"" + shape.failure_field + R"(": [{"target": "@Probe#Probe", "op": "Say", "arg": "ng"}])";
    if (shape.confirm) {
        fields += R"(, "okbtn": "@Lock/ok")";
        children += R"(, {"name": "ok", "components": [{"type": "Sprite2D", "sprite": "white"}]})";
    }
    return R"({"objects": [
  {"name": "Game", "components": [{"type": "GameEngine", "up_screen": "@Zoom#UpscreenManager"}]},
  {"name": "Zoom", "components": [{"type": "UpscreenManager"}], "children": [{"name": ")" + shape.view +
           R"("}, {"name": "elsewhere"}]},
  {"name": "Probe", "components": [{"type": "Probe"}]},
  {"name": "Lock", "components": [{"type": ")" + shape.type + "\", " + fields + R"(}], "children": [)" + children +
           R"(]}
]})";
}

class PuzzleFamiliesTest : public platform::test::UiFixture {
protected:
    PuzzleFamiliesTest() { Probe::Register(); }

    // Loads a lock with its own zoom view already open and one frame run. T may be a base class
    // such as PressSequenceInput, so one test can drive locks of several stages. The journal is
    // emptied first, so counts start at 0 for each load.
    template <class T>
    T* Load(const LockShape& shape) {
        Probe::Journal().clear();
        // A scene of its own per load: the loader keeps the files it has read.
        const std::string scene = "Lock" + std::to_string(loads_++);
        content.Write("scenes/" + scene + ".json", LockScene(shape));
        EXPECT_TRUE(engine.Scenes().LoadNow(scene));
        auto* zoom = engine.Scenes().Find("Zoom")->GetComponent<UpscreenManager>();
        // The manager has to be initialised before Show can be asked for a view by name.
        zoom->InitUpscreen();
        zoom->Show(shape.view);
        Frames(1);
        return engine.Scenes().Find("Lock")->GetComponent<T>();
    }
    int Count(const std::string& what) const {
        int n = 0;
        // The comparison adds 1 or 0, so a line counts once however often the text occurs in it.
        for (const std::string& line : Probe::Journal()) n += line.find(what) != std::string::npos;
        return n;
    }
    // The first button stands for the whole row, as the locks switch their colliders together.
    bool RowEnabled() {
        return engine.Scenes().Find("b0")->GetComponent<platform::BoxCollider2D>()->Enabled();
    }
    // Reads only the red part of the tint: anything below 0.75 counts as greyed.
    bool Grey(int n) {
        return engine.Scenes().Find("b" + std::to_string(n))->GetComponent<platform::SpriteWidget>()->color.r < 0.75f;
    }
    // Frames for `seconds` at 60 a second.
    void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Loads the kana panel scene of `type` with the words `answers`.
    void LoadKana(const std::string& type, const std::string& answers);

    // Both loaders draw their scene names from this counter, so a name is not used twice within a
    // test.
    int loads_ = 0;
};


TEST_F(PuzzleFamiliesTest, ConfirmSequences) {
    struct Case {
        std::string name;
        LockShape shape;
        // A lock of this family judges nothing until OnOkBtn, so each inner list is one attempt
        // followed by a confirm.
        std::vector<std::vector<int>> attempts;  // each confirmed
        int successes, failures;
    };
    const LockShape box{"BoxInputSt03", 4, "UP_scr02_box2", "btns", "ngevent", true};
    const LockShape book{"BookInputSt05", 2, "UP_scr04_st5_up_book_t2", "btns", "", true};
    // The whole list of presses is compared, not its end: 0, 1, 2, 3 fails although it ends in the
    // right 1, 2, 3. In the same way a seventh press spoils the book's right six.
    const std::vector<Case> cases = {
        {"box: right", box, {{1, 2, 3}}, 1, 0},
        {"box: wrong", box, {{3, 2, 1}}, 0, 1},
        {"box: too short", box, {{1, 2}}, 0, 1},
        {"box: a wrong press spoils the attempt; the next one from the start opens", box, {{0, 1, 2, 3}, {1, 2, 3}}, 1, 1},
        {"book: right", book, {{1, 0, 1, 1, 0, 1}}, 1, 0},
        {"book: seven presses fail", book, {{1, 0, 1, 1, 0, 1, 1}}, 0, 0},
        {"book: a wrong press, then the right six", book, {{0}, {1, 0, 1, 1, 0, 1}}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* lock = Load<ConfirmSequenceInput>(c.shape);
        for (const auto& attempt : c.attempts) {
            for (const int press : attempt) {
                // A press greys its button and turns the row off. Both must be back 0.1 s later,
                // which is also why the next press has to wait that long.
                lock->OnBtn(press);
                EXPECT_TRUE(Grey(press));
                EXPECT_FALSE(RowEnabled());
                Run(0.1f);
                EXPECT_FALSE(Grey(press));
                EXPECT_TRUE(RowEnabled());
            }
            lock->OnOkBtn();
            // Longer than the half second for which a failed confirm locks the row, so the next
            // attempt starts with the row on.
            Run(0.6f);
        }
        EXPECT_EQ(Count("Poke"), c.successes);
        EXPECT_EQ(Count("Say ng"), c.failures);
        EXPECT_EQ(lock->isclear, c.successes == 1);
        // A solved lock keeps its row off for good, while an unsolved one must have given it back.
        EXPECT_EQ(RowEnabled(), c.successes == 0);
    }
}

TEST_F(PuzzleFamiliesTest, AFailedConfirmLocksTheRowForHalfASecond) {
    auto* lock = Load<ConfirmSequenceInput>({"BoxInputSt03", 4, "UP_scr02_box2", "btns", "ngevent", true});
    lock->OnBtn(2);
    Run(0.1f);
    lock->OnOkBtn();
    // The presses are discarded at the confirm itself, not when the lock ends, and the grey covers
    // the buttons that were never pressed as well.
    EXPECT_TRUE(lock->pushes.empty());
    EXPECT_TRUE(Grey(0) && Grey(1) && Grey(2));
    // 0.45 s falls short of the half second, and the further 0.1 s takes the total to 0.55 s, just
    // past it.
    Run(0.45f);
    EXPECT_FALSE(RowEnabled());
    Run(0.1f);
    EXPECT_TRUE(RowEnabled());
    EXPECT_FALSE(Grey(0));
}

TEST_F(PuzzleFamiliesTest, AConfirmDuringThePressLockOpensAndKeepsTheRowOff) {
    auto* lock = Load<ConfirmSequenceInput>({"BoxInputSt03", 4, "UP_scr02_box2", "btns", "ngevent", true});
    lock->OnBtn(1);
    Run(0.1f);
    lock->OnBtn(2);
    Run(0.1f);
    lock->OnBtn(0);  // not yet released: no
    lock->OnBtn(7);  // no such button
    Run(0.1f);
    lock->pushes = {1, 2, 3};
    lock->OnBtn(0);
    // The press before this starts the 0.1 s lock and may change the list, so the right answer is
    // put back. The confirm then succeeds while the press lock is still running, and the end of
    // that lock must not turn the row on again.
    lock->pushes = {1, 2, 3};
    lock->OnOkBtn();
    Run(0.5f);
    EXPECT_EQ(Count("Poke"), 1);
    EXPECT_FALSE(RowEnabled());
    // Called directly, past the disabled touch area: a solved lock must refuse the press itself
    // and leave its list alone.
    lock->OnBtn(0);
    EXPECT_EQ(lock->pushes, std::vector<int>({1, 2, 3}));
}

TEST_F(PuzzleFamiliesTest, PressSequencesCheckedAfterEachPress) {
    struct Case {
        std::string name;
        LockShape shape;
        // There is no confirm in this family. The lock judges by itself once enough presses are
        // in, so a partial sequence counts as neither success nor failure.
        std::vector<int> presses;
        int successes, failures;
    };
    const LockShape box6{"BoxInputSt06", 4, "UP_st6_up_uta_box2_input", "push_btn", "ngevent"};
    const LockShape jomae{"JomaeInputSt07", 5, "UP_st7_jyomae_zoom", "push_btn", "errorevent"};
    const LockShape screen{"ScreenInputSt08", 5, "elsewhere", "btns", ""};
    // After a wrong attempt counting starts from nothing: 2, 2, 2, 2 is one failure and the next
    // four presses are judged alone. The stage 8 lock has no failure event, so its wrong third
    // press shows only in that the following 4, 1, 4 opens it.
    const std::vector<Case> cases = {
        {"stage 6: right", box6, {4, 3, 1, 2}, 1, 0},
        {"stage 6: wrong", box6, {1, 2, 3, 4}, 0, 1},
        {"stage 6: partial never opens", box6, {4, 3, 1}, 0, 0},
        {"stage 6: a wrong attempt, then the right four", box6, {2, 2, 2, 2, 4, 3, 1, 2}, 1, 1},
        {"stage 7: right", jomae, {5, 4, 1, 5, 4}, 1, 0},
        {"stage 7: wrong", jomae, {5, 4, 1, 5, 5}, 0, 1},
        {"stage 7: partial never opens", jomae, {5, 4, 1, 5}, 0, 0},
        {"stage 8: right (buttons 4, 1, 4)", screen, {4, 1, 4}, 1, 0},
        {"stage 8: partial never opens", screen, {4, 1}, 0, 0},
        {"stage 8: a wrong third press discards all", screen, {4, 1, 3, 4, 1, 4}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* lock = Load<PressSequenceInput>(c.shape);
        for (const int press : c.presses) {
            // A press while the row is off would not count. 90 frames are 1.5 s, more than the
            // longest lock after a failure, and the limit keeps a row that stays off from hanging
            // the test.
            for (int i = 0; i < 90 && !RowEnabled(); ++i) Frames(1);  // the row comes back
            lock->OnBtn(press);
        }
        // Gives the last press time to be judged and its event time to run.
        Run(1.5f);
        EXPECT_EQ(Count("Poke"), c.successes);
        EXPECT_EQ(Count("Say ng"), c.failures);
        EXPECT_EQ(lock->isok, c.successes == 1);
    }
}

TEST_F(PuzzleFamiliesTest, TheRowComesBackOnTimeAfterAPressAndAFailedAttempt) {
    // Stage 7's lock: a pressed button hides for 0.1 s; the row is back 0.2 s after a press and
    // 0.7 s after a wrong fifth press, with every button hidden in between.
    auto* lock = Load<PressSequenceInput>({"JomaeInputSt07", 5, "UP_st7_jyomae_zoom", "push_btn", "errorevent"});
    // This lock numbers its buttons from 1, so press 5 belongs to the object b4.
    SceneObject* first = engine.Scenes().Find("b4");
    lock->OnBtn(5);
    EXPECT_FALSE(first->ActiveSelf());
    Run(0.1f);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(RowEnabled());
    Run(0.1f);
    EXPECT_TRUE(RowEnabled());
    // Together with the first press this makes 5, 4, 1, 5, the right beginning. The fifth press
    // should be 4, so the 1 that follows turns the attempt into a failure.
    for (const int press : {4, 1, 5}) {
        lock->OnBtn(press);
        Run(0.2f);
    }
    lock->OnBtn(1);
    Run(0.1f);
    EXPECT_EQ(Count("Say ng"), 1);
    EXPECT_FALSE(engine.Scenes().Find("b0")->ActiveSelf());
    // 0.1 s and 0.55 s make 0.65 s, still short of 0.7 s. The next 0.1 s brings 0.75 s, when the
    // row must be back.
    Run(0.55f);
    EXPECT_FALSE(RowEnabled());
    Run(0.1f);
    EXPECT_TRUE(RowEnabled());
    EXPECT_TRUE(engine.Scenes().Find("b0")->ActiveSelf());
    // The failed attempt must leave no presses behind, or the next one would be judged too early.
    EXPECT_EQ(lock->pushcount, 0);
}

TEST_F(PuzzleFamiliesTest, AHeldSolutionOpensOnlyInItsOwnView) {
    auto* lock = Load<PressSequenceInput>({"BoxInputSt06", 4, "UP_st6_up_uta_box2_input", "push_btn", "ngevent"});
    auto* zoom = engine.Scenes().Find("Zoom")->GetComponent<UpscreenManager>();
    // The right sequence is complete after this loop, but the view is closed before the lock has
    // opened.
    for (const int press : {4, 3, 1, 2}) {
        lock->OnBtn(press);
        Run(0.2f);
    }
    zoom->Close();
    zoom->Show("elsewhere");
    // Two seconds are far more than the lock needs to open, so the missing event comes from the
    // view and not from the timing.
    Run(2);
    EXPECT_EQ(Count("Poke"), 0);
    zoom->Close();
    zoom->Show("UP_st6_up_uta_box2_input");
    // No button is pressed again. The lock still holds the solution and opens once its own view is
    // back, and the event must run exactly once.
    Run(0.6f);
    EXPECT_EQ(Count("Poke"), 1);
    EXPECT_FALSE(RowEnabled());
}

// answers is pasted in as raw JSON, so it must be an array with its brackets and quotes, and "[]"
// gives a panel that accepts no word. The panel gets 20 keys, k0 to k19, each with a label and a
// touch area.
std::string KanaScene(const std::string& type, const std::string& answers) {
    std::string keys, colliders;
    for (int n = 0; n < 20; ++n) {
        const std::string sep = n ? ", " : "";
        keys += sep + R"({"name": "k)" + std::to_string(n) + R"(", "components": [{"type": "Label"}, {"type": "BoxCollider2D"}]})";
        colliders += sep + "\"@Panel/k" + std::to_string(n) + "#BoxCollider2D\"";
    }
    std::string labels;
    for (int n = 0; n < 20; ++n) labels += (n ? ", " : "") + std::string("\"@Panel/k") + std::to_string(n) + "\"";
    return R"({"objects": [
  {"name": "Probe", "components": [{"type": "Probe"}]},
  {"name": "Panel", "components": [{"type": ")" + type + R"(", "text": "@Panel/word#Label", "textanswer": )" + answers +
           R"(, "okevent1": [{"target": "@Probe#Probe", "op": "Poke"}], "ngevent": [{"target": "@Probe#Probe", "op": "Say", "arg": "ng"}],
     "btnlabels": [)" + labels + R"(], "btncols": [)" + colliders + R"(]}],
   "children": [{"name": "word", "components": [{"type": "Label"}]}, )" + keys + R"(]}
]})";
}

// Unlike Load, this neither clears the journal nor runs a frame, so a caller that counts events in
// a loop has to clear it first. ASSERT_TRUE returns only from this function, not from the test
// that called it.
void PuzzleFamiliesTest::LoadKana(const std::string& type, const std::string& answers) {
    const std::string scene = "Kana" + std::to_string(loads_++);
    content.Write("scenes/" + scene + ".json", KanaScene(type, answers));
    ASSERT_TRUE(engine.Scenes().LoadNow(scene));
}

TEST_F(PuzzleFamiliesTest, KanaPanels) {
    struct Case {
        std::string name, type, answers;
        std::vector<int> keys;
        int successes, failures;
    };
    // Key 0 types the first letter of あに, which must not pass as the whole word. Keys 18, 15, 1
    // spell かがく, and the same keys in reverse order fail. An empty entry and an empty answer list
    // must both fail rather than match each other or anything else.
    const std::vector<Case> cases = {
        {"a prefix of the word", "St05PassInput", R"(["あに"])", {0}, 0, 1},
        {"the word", "St07PassInput", R"(["かがく"])", {18, 15, 1}, 1, 0},
        {"wrong word", "St07PassInput", R"(["かがく"])", {1, 15, 18}, 0, 1},
        {"empty", "St07PassInput", R"(["かがく"])", {}, 0, 1},
        {"no word to match", "St05PassInput", "[]", {0}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe::Journal().clear();
        LoadKana(c.type, c.answers);
        auto* panel = engine.Scenes().Find("Panel")->GetComponent<KanaPanelInput>();
        auto* word = engine.Scenes().Find("word")->GetComponent<platform::Label>();
        // The key labels must already carry the panel's letters after loading, with no frame
        // stepped by the test.
        EXPECT_EQ(engine.Scenes().Find("k0")->GetComponent<platform::Label>()->text, panel->Kana()[0]);
        for (const int key : c.keys) panel->OnPassBtn(key);
        panel->OnOkBtn();
        EXPECT_EQ(Count("Poke"), c.successes);
        EXPECT_EQ(Count("Say ng"), c.failures);
        EXPECT_EQ(panel->inputok, c.successes == 1);
        if (c.failures) {
            // A refused word is wiped, so the player starts the next try from an empty line.
            EXPECT_EQ(word->text, "");
        }
    }
}

TEST_F(PuzzleFamiliesTest, AnAcceptedWordTurnsTheKeysOff) {
    LoadKana("St05PassInput", R"(["あに"])");
    auto* panel = engine.Scenes().Find("Panel")->GetComponent<KanaPanelInput>();
    panel->OnPassBtn(0);
    // Takes back the first letter. If it did nothing, the text would be ああに at the confirm and the
    // word would be refused.
    panel->OnEraseBtn();
    panel->OnPassBtn(0);
    panel->OnPassBtn(1);
    panel->OnOkBtn();
    EXPECT_TRUE(panel->inputok);
    EXPECT_FALSE(engine.Scenes().Find("k5")->GetComponent<platform::BoxCollider2D>()->Enabled());
    // Calls the handler directly, past the disabled touch area, so the panel itself has to ignore
    // keys once the word is accepted.
    panel->OnPassBtn(2);
    EXPECT_EQ(engine.Scenes().Find("word")->GetComponent<platform::Label>()->text, "あに");
}

}  // namespace
}  // namespace hoshi::test
