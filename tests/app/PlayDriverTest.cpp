/*
 * Runs play-script steps against a small scene and checks what each step did, how much time it
 * took and how a failure is worded. Button() places touch areas whose slots point at one shared
 * Stage, so a tap travels from the driver through input to TapButton::OnClick and on to a Stage
 * operation, which leaves a log line. Tests read the outcome from click counts, the log, the clock
 * or the returned PlayResult. RunText puts the line number before a failure message, while Execute
 * runs a single line and leaves it out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayDriver.h"
#include "app/Registration.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandler.h"
#include "platform/input/TapOperations.h"
#include "platform/log/Debug.h"
#include "platform/reflect/EventSlot.h"
#include "support/InputScene.h"

namespace hoshi {
namespace {

using namespace platform;

// The operations a tap can reach.
class Stage : public Component {
public:
    // The names given here are the ones that slots and tap-op steps use, so renaming one means
    // changing the script text in the tests too.
    static void Describe(TypeBuilder<Stage>& t) {
        t.op("BtnNext", &Stage::BtnNext);
        t.op("Pick", &Stage::Pick);
    }
    void BtnNext() { Debug::Log("BtnNext ran"); }
    void Pick(int n) { Debug::Log("Pick " + std::to_string(n)); }
};

// A touch area that logs its clicks and invokes its slot, as buttons and relays do.
class TapButton : public Component, public PointerHandler, public TapOperations {
public:
    EventSlot on_click;
    // Hides the object after this many clicks (dialogue that runs out); 0 never.
    int hide_after = 0;
    int clicks = 0;

    // The slot runs before the object is hidden, so the last click still invokes its operation.
    // With hide_after at 3, the third click is counted, invokes the slot and then deactivates the
    // object.
    void OnClick() override {
        Debug::Log("clicked " + Object()->Name());
        ++clicks;
        on_click.Invoke();
        if (hide_after && clicks >= hide_after) Object()->SetActive(false);
    }
    // Answers from the slot's own entries without clicking, which lets tap-op tell apart two
    // buttons that call the same operation with different arguments.
    bool InvokesOnTap(std::string_view op, const std::string* arg) const override { return on_click.Calls(op, arg); }
};

// Logs a line once, at a given scene time.
class Chime : public Component {
public:
    // Measured from the scene's load, not from the start of the run.
    float at = 1;
    void Update() override {
        // A frame can step past the exact time, hence >=, and done keeps later frames from logging
        // the line again.
        if (!done && Time::timeSinceLevelLoad >= at) {
            done = true;
            Debug::Log("ding");
        }
    }
    bool done = false;
};

class PlayDriverTest : public ::testing::Test {
protected:
    test::InputScene s;
    Input input;
    // Members are built in declaration order, so the engine and the input must stay above the
    // driver that is constructed from them.
    PlayDriver driver{s.engine, input};
    Stage* stage = nullptr;

    PlayDriverTest() {
        TypeRegistry::Global().Add<Stage>("PlayDriverTest.Stage");
        s.engine.AddSystem(&input);
        stage = s.engine.Scenes().CreateObject("stage")->AddComponent<Stage>();
    }
    // The body runs before the members are destroyed, and input goes before s. Without this call
    // the engine would still hold a pointer to a destroyed system.
    ~PlayDriverTest() override { s.engine.RemoveSystem(&input); }

    // An empty op leaves the slot without a call, so a tap only raises the click count. Where
    // areas overlap, the one with the greater depth is in front.
    TapButton* Button(const std::string& name, Vec2 pos, int depth, const std::string& op = "", OpArg arg = {}) {
        auto* b = s.Area(name, "UI", pos, {100, 60}, depth)->AddComponent<TapButton>();
        if (!op.empty()) b->on_click.Add(stage, op, arg);
        return b;
    }
    // Depth 100 puts it ahead of the buttons at depth 1, but it starts at only 100 by 60, so tests
    // enlarge it when it has to cover something away from the centre.
    TapButton* Blocker() { return Button("blocker", {0, 0}, 100); }
};

// What is in front would get the tap: the step fails naming it, and taps nothing.
TEST_F(PlayDriverTest, ATapOnACoveredObjectFailsNamingTheCover) {
    TapButton* next = Button("next", {0, -400}, 1, "BtnNext");
    TapButton* blocker = Blocker();
    // Centred on the origin, a height of 1136 reaches from -568 to 568 and so covers the button at
    // y -400.
    blocker->Object()->size = {640, 1136};
    const PlayResult r = driver.RunText("wait 0.1\ntap next\n");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "line 2: tap next: next is covered by blocker at (0, -400)");
    EXPECT_EQ(next->clicks, 0);
    EXPECT_EQ(blocker->clicks, 0);
    // With the cover gone the same tap succeeds, which shows that nothing else stood in its way.
    blocker->Object()->SetActive(false);
    EXPECT_TRUE(driver.Execute("tap next"));
    EXPECT_EQ(next->clicks, 1);
}

TEST_F(PlayDriverTest, ATapPressesThenReleasesAFrameLaterThenSettles) {
    Button("next", {0, 0}, 1);
    // Read before the settle step, so the sum also requires that setting the settle time takes no
    // frames itself.
    const int before = Time::frameCount;
    ASSERT_TRUE(driver.Execute("settle 0.5"));
    ASSERT_TRUE(driver.Execute("tap next"));
    // press frame, release frame, then 0.5 s of frames at 60 per second
    EXPECT_EQ(Time::frameCount - before, 2 + 30);
}

TEST_F(PlayDriverTest, ImpossibleTapsFailAndSayWhy) {
    // Each object is untappable for one reason: inactive, collider disabled, far outside the
    // screen, or no touch area at all. The second and the last share a message.
    Button("hidden", {0, 0}, 1)->Object()->SetActive(false);
    Button("dead", {0, 200}, 1)->Object()->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Button("parked", {5000, 0}, 1);
    s.engine.Scenes().CreateObject("plain");
    struct Case {
        const char* line;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"tap nobody", "tap nobody: no object nobody"},
        {"tap hidden", "tap hidden: hidden is inactive"},
        {"tap dead", "tap dead: dead has no enabled touch area"},
        {"tap plain", "tap plain: plain has no enabled touch area"},
        {"tap parked", "tap parked: parked is off the screen at (5000, 0)"},
        {"tap", "tap: usage: tap PATH-OR-NAME"},
        {"tap-at 1", "tap-at 1: usage: tap-at X Y"},
        {"wait soon", "wait soon: usage: wait SECONDS (0 to 600 s)"},
    };
    for (const Case& c : cases) {
        const PlayResult r = driver.Execute(c.line);
        EXPECT_FALSE(r) << c.line;
        EXPECT_EQ(r.message, c.message);
    }
}

TEST_F(PlayDriverTest, TapOpTapsWhatIsTappableAndInvokesTheOperation) {
    Button("next", {0, -300}, 1, "BtnNext");
    Button("pick2", {0, 0}, 1, "Pick", OpArg::Int(2));
    Button("pick3", {0, 300}, 1, "Pick", OpArg::Int(3));
    // Created before the script runs so that it catches the lines the operations log.
    CaptureSink sink;
    EXPECT_TRUE(driver.RunText("tap-op BtnNext\ntap-op Pick 3\n"));
    EXPECT_TRUE(sink.Contains("BtnNext ran"));
    EXPECT_TRUE(sink.Contains("Pick 3"));
    EXPECT_FALSE(sink.Contains("Pick 2"));
    // Pick is a known operation with two tappable buttons, yet neither passes 4: the argument is
    // part of the match, and the tap must not fall back to another button.
    const PlayResult r = driver.Execute("tap-op Pick 4");
    EXPECT_EQ(r.message, "tap-op Pick 4: nothing tappable invokes Pick 4");
}

TEST_F(PlayDriverTest, TapOpWithNothingTappableFailsWithTheLineNumber) {
    Button("next", {0, 0}, 1, "BtnNext");
    Blocker()->Object()->size = {640, 1136};
    CaptureSink sink;
    const PlayResult r = driver.RunText("# the opening\nwait 0.1\n\ntap-op BtnNext\nwait 1\n");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "line 4: tap-op BtnNext: nothing tappable invokes BtnNext (next is covered by blocker)");
    EXPECT_FALSE(sink.Contains("BtnNext ran"));
}

// Dialogue that runs out ends the loop; one still tappable at MAX is a runaway and fails.
// The plain form may tap nothing; the `+` form must tap at least once.
TEST_F(PlayDriverTest, TapOpWhileTapsUntilTheObjectGoesAndFailsOnARunaway) {
    TapButton* talk = Button("talk", {0, 0}, 1, "BtnNext");
    struct Case {
        const char* line;
        int hide_after;
        // Clicks the button must have received by the end, for passing and failing steps alike.
        int clicks;
        const char* failure;  // empty: the step passes
    };
    // The limit is judged after the last tap. With hide_after at 3, a limit of 3 passes because
    // the third tap hides the button, while a limit of 2 leaves it tappable and fails. With
    // hide_after at 0 the button never goes, and the loop stops at its default of 100 taps.
    const Case cases[] = {
        {"tap-op-while BtnNext", 3, 3, ""},
        {"tap-op-while BtnNext 3", 3, 3, ""},
        {"tap-op-while BtnNext 2", 3, 2, "tap-op-while BtnNext 2: BtnNext is still tappable after 2 taps"},
        {"tap-op-while BtnNext", 0, 100, "tap-op-while BtnNext: BtnNext is still tappable after 100 taps"},
        {"tap-op-while Nothing", 3, 0, ""},
        {"tap-op-while+ BtnNext 5", 1, 1, ""},
        {"tap-op-while+ Nothing", 3, 0, "tap-op-while+ Nothing: nothing tappable invokes Nothing"},
        {"tap-op-while+ BtnNext 2", 0, 2, "tap-op-while+ BtnNext 2: BtnNext is still tappable after 2 taps"},
    };
    // No settling frames after a tap, which keeps the case of 100 taps short.
    driver.SetSettle(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The previous case may have hidden the button, and its clicks would add to this one's.
        talk->Object()->SetActive(true);
        talk->clicks = 0;
        talk->hide_after = c.hide_after;
        const PlayResult r = driver.Execute(c.line);
        // An empty failure text starts with the terminating zero, so the comparison yields true
        // exactly for the steps that should pass.
        EXPECT_EQ(r.ok, *c.failure == 0);
        EXPECT_EQ(r.message, c.failure);
        EXPECT_EQ(talk->clicks, c.clicks);
    }
}

TEST_F(PlayDriverTest, WaitLogRunsUntilTheLineOrFailsAtTheTimeOut) {
    s.engine.Scenes().CreateObject("chime")->AddComponent<Chime>()->at = 1;
    const float start = Time::time;
    const PlayResult missed = driver.RunText("wait-log ding 0.5\n");
    EXPECT_EQ(missed.message, "line 1: wait-log ding 0.5: no log line containing \"ding\" within 0.5 s");
    EXPECT_NEAR(Time::time - start, 0.5, 1e-3);
    // This wait starts at 0.5 s and may last until 1.5 s, but the line comes at about 1 s and must
    // end it there.
    EXPECT_TRUE(driver.Execute("wait-log ding 1"));
    EXPECT_NEAR(Time::time - start, 1, 0.02);
    // The one "ding" has been waited for; a second wait needs a second line.
    EXPECT_FALSE(driver.Execute("wait-log ding 0.2"));
    // Unlike wait-log, expect-log searches what has already been logged, so a line that a wait has
    // used up still counts.
    EXPECT_TRUE(driver.Execute("expect-log ding"));
}

TEST_F(PlayDriverTest, WaitSceneFollowsALoad) {
    s.content.Write("scenes/Next.json", R"({"objects": [{"name": "hello"}]})");
    s.engine.Scenes().LoadScene("Next");
    EXPECT_TRUE(driver.RunText("wait-scene Next 1\nexpect-scene Next\nexpect-active hello\n"));
    // Title is never loaded, so the wait spends its whole 0.25 s and the message names the scene
    // that is active instead.
    const PlayResult r = driver.Execute("wait-scene Title 0.25");
    EXPECT_EQ(r.message, "wait-scene Title 0.25: scene Title was not active within 0.25 s (active: Next)");
}

TEST_F(PlayDriverTest, ExpectActiveAndInactive) {
    SceneObject* panel = s.engine.Scenes().CreateObject("panel");
    s.engine.Scenes().CreateObject("lid", panel);
    s.engine.Scenes().CreateObject("closed")->SetActive(false);
    struct Case {
        const char* line;
        const char* failure;  // "" when the check holds
    };
    // An object can be given by path or by bare name, and a missing object is an error of its own,
    // not a kind of inactive.
    const std::vector<Case> cases = {
        {"expect-active panel/lid", ""},
        {"expect-active lid", ""},
        {"expect-inactive closed", ""},
        {"expect-active closed", "expect-active closed: closed is inactive"},
        {"expect-inactive panel/lid", "expect-inactive panel/lid: panel/lid is active"},
        {"expect-active ghost", "expect-active ghost: no object ghost"},
    };
    for (const Case& c : cases) EXPECT_EQ(driver.Execute(c.line).message, c.failure) << c.line;
    panel->SetActive(false);
    EXPECT_EQ(driver.Execute("expect-inactive lid").message, "");  // inactive through its parent
}

TEST_F(PlayDriverTest, ABadCommandFailsTheScriptBeforeAnythingRuns) {
    TapButton* next = Button("next", {0, 0}, 1);
    EXPECT_EQ(driver.RunText("tap next\n\nfrobnicate now\n").message, "line 3: frobnicate now: unknown command frobnicate");
    // screenshot is a known command that needs an installed handler, so its message differs from
    // the one for an unknown word.
    EXPECT_EQ(driver.RunText("tap next\nscreenshot a.png\n").message,
              "line 2: screenshot a.png: no handler is installed for screenshot");
    EXPECT_EQ(driver.Execute("frobnicate").message, "frobnicate: unknown command frobnicate");
    // Both scripts began with a valid tap on this button, so 0 clicks shows that the whole text is
    // checked before its first step runs.
    EXPECT_EQ(next->clicks, 0);
}

TEST_F(PlayDriverTest, InstalledCommandsReceiveTheirArguments) {
    std::vector<std::string> got;
    // The arguments arrive without the command's own name, and a message the handler returns gets
    // the same line prefix as a built-in failure.
    driver.AddCommand("ads", [&](const PlayDriver::Args& a) {
        got = a;
        return a.size() == 2 ? PlayResult::Ok() : PlayResult::Fail("usage: ads KIND WHAT");
    });
    EXPECT_TRUE(driver.RunText("ads rewarded nofill\n"));
    EXPECT_EQ(got, (std::vector<std::string>{"rewarded", "nofill"}));
    EXPECT_EQ(driver.RunText("wait 0\nads rewarded\n").message, "line 2: ads rewarded: usage: ads KIND WHAT");
}

TEST_F(PlayDriverTest, TapAtAndThreeDimensionalTargets) {
    s.MainCamera({0, 0, -100});
    auto* crate = s.Box("crate", {0, 200, 50}, {80, 80, 80})->AddComponent<TapButton>();
    EXPECT_TRUE(driver.Execute("tap crate"));
    // The box reaches 40 units from its centre at (0, 200), so (30, 220) hits it and (200, 200)
    // misses. With the tap by name that makes two clicks.
    EXPECT_TRUE(driver.Execute("tap-at 30 220"));
    EXPECT_TRUE(driver.Execute("tap-at 200 200"));  // nothing there: a tap on nothing is not a failure
    EXPECT_EQ(crate->clicks, 2);
}

// Every bad number fails its own line before any time passes.
TEST_F(PlayDriverTest, NonFiniteOrAbsurdNumbersFailTheirLine) {
    const double before = Time::time;
    for (const std::string& line : std::vector<std::string>{"wait inf", "wait 1e300", "wait nan", "wait-log X 1e300",
                                                            "wait-scene X inf", "tap-op-while X 3e9",
                                                            "tap-at 1e300 nan", "settle -1"}) {
        const PlayResult r = driver.RunText("wait 0\n" + line + "\n");
        // Searching from the end with position 0 can match only at the start, so this is a prefix
        // test that leaves the rest of the usage text open.
        EXPECT_EQ(r.message.rfind("line 2: " + line + ": usage: ", 0), 0u) << r.message;
    }
    // An exact comparison is right here: wait 0 takes no time and the bad lines run no frame.
    EXPECT_EQ(Time::time, before);
}

TEST_F(PlayDriverTest, RunScriptExitCodes) {
    Button("next", {0, 0}, 1, "BtnNext");
    s.content.Write("play/ok.txt", "tap-op BtnNext\nexpect-log \"BtnNext ran\"\n");
    s.content.Write("play/bad.txt", "expect-log \"never\"\n");
    CaptureSink sink;
    EXPECT_EQ(driver.RunScript((s.content.Dir() / "play/ok.txt").string()), 0);
    // A failed step and an unreadable file both give exit code 1; only the logged message tells
    // them apart.
    EXPECT_EQ(driver.RunScript((s.content.Dir() / "play/bad.txt").string()), 1);
    EXPECT_TRUE(sink.Contains("bad.txt: line 1: expect-log \"never\": no log line contains \"never\""));
    EXPECT_EQ(driver.RunScript((s.content.Dir() / "play/missing.txt").string()), 1);
    EXPECT_TRUE(sink.Contains("missing.txt: cannot be read"));
}

}  // namespace
}  // namespace hoshi
