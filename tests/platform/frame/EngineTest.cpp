#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/frame/Engine.h"
#include "platform/frame/FrameQueue.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneObject.h"
#include "support/TestContent.h"

namespace hoshi::platform {
namespace {

using Journal = std::vector<std::string>;

// Every turn of the frame writes into one journal, so the order of a whole frame is checked
// at once rather than piece by piece.
struct Recorder : FrameSystem {
    Journal* journal = nullptr;
    void PollNetwork() override { journal->push_back("network"); }
    void ProcessInput() override { journal->push_back("input"); }
    void AdvanceLate(float) override { journal->push_back("tweens"); }
    void Render() override { journal->push_back("render"); }
};

class Hooks : public Component {
public:
    Journal* journal = nullptr;
    std::string name;
    void Start() override { journal->push_back(name + ".Start"); }
    void Update() override { journal->push_back(name + ".Update"); }
    void LateUpdate() override { journal->push_back(name + ".LateUpdate"); }
    void OnDestroy() override { journal->push_back(name + ".OnDestroy"); }
};

Routine NextFrameThenEnd(Journal* j) {
    co_await NextFrame{};
    j->push_back("routine");
    co_await EndOfFrame{};
    j->push_back("end of frame");
}

class EngineTest : public ::testing::Test {
protected:
    test::TestContent content;
    Engine engine{EngineOptions{content.DirString()}};
    Journal journal;
    Recorder recorder;

    EngineTest() {
        recorder.journal = &journal;
        engine.AddSystem(&recorder);
        content.Write("scenes/Here.json", R"({"objects": []})");
        content.Write("scenes/Next.json", R"({"objects": [{"name": "N"}]})");
        EXPECT_TRUE(engine.Scenes().LoadNow("Here"));
    }
    ~EngineTest() override { engine.RemoveSystem(&recorder); }

    Hooks* Make(const std::string& name) {
        auto* hooks = engine.Scenes().CreateObject(name)->AddComponent<Hooks>();
        hooks->journal = &journal;
        hooks->name = name;
        return hooks;
    }
};

// One frame in its nine steps: time, posted work, network, input, Start then Update, routines,
// LateUpdate then tweens, render, then end-of-frame waits, deferred destroys and the load.
TEST_F(EngineTest, AFrameRunsItsStepsInOrder) {
    Hooks* a = Make("A");
    Make("B");
    a->StartRoutine(NextFrameThenEnd(&journal));
    PostToFrame([this] { journal.push_back("posted at frame " + std::to_string(Time::frameCount)); });
    engine.Step(0.25);
    EXPECT_EQ(Time::deltaTime, 0.25f);
    EXPECT_EQ(journal, (Journal{"posted at frame 1", "network", "input", "A.Start", "B.Start", "A.Update", "B.Update",
                                "routine", "A.LateUpdate", "B.LateUpdate", "tweens", "render", "end of frame"}));

    journal.clear();
    engine.Scenes().Destroy(a->Object());
    engine.Scenes().LoadScene("Next");
    engine.Step(0.25);
    EXPECT_EQ(journal, (Journal{"network", "input", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "tweens",
                                "render", "A.OnDestroy", "B.OnDestroy"}));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Next");
    EXPECT_FLOAT_EQ(Time::time, 0.5f);
}

// The window steps in fixed steps; after a stall it runs at most max_steps_per_frame of them
// and drops the rest, and a remainder shorter than a step waits for the next frame.
TEST_F(EngineTest, RealTimeSteppingClampsAStall) {
    const double step = engine.Options().fixed_step;
    const int max = engine.Options().max_steps_per_frame;
    struct Case {
        const char* what;
        double elapsed;
        int frames;
    };
    const Case cases[] = {{"half a step", step / 2, 0},
                          {"the other half", step / 2, 1},
                          {"a stall of ten seconds", 10, max},
                          {"nothing carried over from the stall", step / 2, 0},
                          {"exactly the clamp", step * max, max},
                          {"two and a half steps", step * 2.5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Time::frameCount;
        engine.StepRealTime(c.elapsed);
        EXPECT_EQ(Time::frameCount - before, c.frames);
    }
}


// The frame keeps its list of components from one frame to the next while no tree changes;
// every kind of change between frames must still reach the next frame's Updates.
TEST_F(EngineTest, TheKeptComponentListFollowsEveryChangeBetweenFrames) {
    Hooks* a = Make("A");
    Hooks* b = Make("B");
    SceneObject* parent = engine.Scenes().CreateObject("P");
    Hooks* added = nullptr;
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> updated;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, {"A", "B"}},
        {"B switched off", [&] { b->Object()->SetActive(false); }, {"A"}},
        {"B back on", [&] { b->Object()->SetActive(true); }, {"A", "B"}},
        {"A disabled", [&] { a->SetEnabled(false); }, {"B"}},
        {"A enabled", [&] { a->SetEnabled(true); }, {"A", "B"}},
        {"B under a parent switched off", [&] {
             parent->SetActive(false);
             b->Object()->SetParent(parent);
         }, {"A"}},
        {"the parent on again", [&] { parent->SetActive(true); }, {"A", "B"}},
        {"a component added to A's object", [&] {
             added = a->Object()->AddComponent<Hooks>();
             added->journal = &journal;
             added->name = "C";
         }, {"A", "C", "B"}},
        {"B's object destroyed", [&] { engine.Scenes().Destroy(b->Object()); }, {"A", "C"}},
    };
    engine.Step(0.1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        engine.Step(0.1);  // a destroy takes effect at the end of this frame
        journal.clear();
        engine.Step(0.1);
        std::vector<std::string> updated;
        for (const std::string& line : journal)
            if (line.ends_with(".Update")) updated.push_back(line.substr(0, line.size() - 7));
        EXPECT_EQ(updated, c.updated);
    }
    engine.Scenes().LoadNow("Next");  // the hooks' OnDestroy writes to the journal, which goes first
}


class SwitchesOff : public Hooks {
public:
    SceneObject* target = nullptr;
    void Update() override {
        Hooks::Update();
        target->SetActive(false);
    }
};

// A change made by a hook counts at once: an object switched off by an earlier Update of the
// same frame gets no Update of its own.
TEST_F(EngineTest, AnObjectSwitchedOffByAnEarlierUpdateIsNotUpdated) {
    auto* a = engine.Scenes().CreateObject("A")->AddComponent<SwitchesOff>();
    a->journal = &journal;
    a->name = "A";
    Hooks* b = Make("B");
    a->target = b->Object();
    engine.Step(0.1);
    EXPECT_EQ(journal, (Journal{"network", "input", "A.Start", "B.Start", "A.Update", "A.LateUpdate", "tweens",
                                "render"}));
    engine.Scenes().LoadNow("Next");
}

}  // namespace
}  // namespace hoshi::platform
