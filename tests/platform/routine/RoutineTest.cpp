/*
 * Checks when routines start, wait, resume and end inside a running engine. Small coroutines
 * append to a shared trace that stamps each entry with the current frame number, so comparing the
 * trace checks order and timing together. The tests start them through a host component, step the
 * frames by hand and then compare. A routine's first stretch runs inside the start call, so its
 * entries interleave with the caller's in statement order, and entries stamped 0 were logged
 * before the first step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/frame/Engine.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneObject.h"
#include "support/TestContent.h"

namespace hoshi::platform {
namespace {

// What happened, and in which frame: "frame:what".
struct Trace {
    std::vector<std::string> events;
    void Add(const std::string& what) { events.push_back(std::to_string(Time::frameCount) + ":" + what); }
};

using Events = std::vector<std::string>;

class Host : public Component {};

// The name is taken by value so that it lives in the coroutine's own frame; a reference to a
// caller's temporary would dangle once the wait suspends.
Routine Wait(Trace* t, float seconds, std::string name) {
    t->Add(name + " begin");
    co_await WaitSeconds{seconds};
    t->Add(name + " end");
}

Routine Ticks(Trace* t, int n) {
    for (int i = 0; i < n; ++i) {
        co_await NextFrame{};
        t->Add("tick");
    }
}

// The co_return makes this function a coroutine, as it has no wait of its own. It is finished by
// the time StartRoutine returns.
Routine Instant(Trace* t) {
    t->Add("child ran");
    co_return;
}

// The child is moved into the wait and belongs to the parent, so stopping the parent ends it too.
// Creating the child does not run it: its first entry comes after "parent begin".
Routine Parent(Trace* t, Routine child) {
    t->Add("parent begin");
    co_await std::move(child);
    t->Add("parent end");
}

// Waiting on a handle leaves the target independent: stopping this routine does not stop the
// target.
Routine Waiter(Trace* t, RoutineHandle target) {
    co_await target;
    t->Add("waiter end");
}

Routine AtEndOfFrame(Trace* t) {
    co_await EndOfFrame{};
    t->Add("end of frame");
}

// A live host object; frames are stepped by hand at 60 per second, so time is frame / 60.
class RoutineTest : public ::testing::Test {
protected:
    test::TestContent content;
    // content has to be declared before the engine, because members are built in declaration order
    // and the options read its folder.
    Engine engine{EngineOptions{content.DirString()}};
    SceneObject* obj = engine.Scenes().CreateObject("host");
    Host* host = obj->AddComponent<Host>();
    Trace t;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
};

TEST_F(RoutineTest, FirstStepRunsBeforeTheCallersNextStatement) {
    host->StartRoutine(Wait(&t, 1, "a"));
    t.Add("caller");
    host->StartRoutine(Parent(&t, Wait(&t, 1, "child")));
    t.Add("caller again");
    EXPECT_EQ(t.events, (Events{"0:a begin", "0:caller", "0:parent begin", "0:child begin", "0:caller again"}));
}

TEST(RoutineWaitTest, WaitSecondsResumesOnTheFirstFrameAtOrAfterTheDeadlineNeverTheStartingOne) {
    struct Case {
        float seconds;
        int start_frame;
        int resume_frame;
    };
    // Frame 3 is at 0.05 s, so a wait of 0.02 s is due at 0.07 s: frame 4 (0.0667 s) is too early
    // and frame 5 (0.0833 s) resumes it.
    const Case cases[] = {
        {0.0f, 0, 1},  {0.0f, 7, 8},  {1.0f / 60, 0, 1}, {0.01f, 3, 4},
        {0.02f, 3, 5}, {0.5f, 0, 30}, {1.0f, 0, 60},     {1.0f, 10, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " s from frame " << c.start_frame);
        test::TestContent content;
        Engine engine{EngineOptions{content.DirString()}};
        Host* host = engine.Scenes().CreateObject("host")->AddComponent<Host>();
        Trace t;
        for (int i = 0; i < c.start_frame; ++i) engine.Step(1.0 / 60.0);
        host->StartRoutine(Wait(&t, c.seconds, "w"));
        // Running three frames past the expected one lets a slightly late resume show up as a
        // wrong frame number instead of a missing entry.
        for (int i = c.start_frame; i < c.resume_frame + 3; ++i) engine.Step(1.0 / 60.0);
        ASSERT_EQ(t.events.size(), 2u);
        EXPECT_EQ(t.events[1], std::to_string(c.resume_frame) + ":w end");
    }
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    host->StartRoutine(Ticks(&t, 3));
    Frames(1);
    host->StartRoutine(AtEndOfFrame(&t));
    t.Add("started");
    Frames(3);
    // End-of-frame waits resume in the frame they began (at its end), next-frame waits in the next.
    EXPECT_EQ(t.events, (Events{"1:tick", "1:started", "2:tick", "2:end of frame", "3:tick"}));
}

TEST_F(RoutineTest, AwaitingAFinishedRoutineContinuesAtOnce) {
    host->StartRoutine(Parent(&t, Instant(&t)));
    EXPECT_EQ(t.events, (Events{"0:parent begin", "0:child ran", "0:parent end"}));

    t.events.clear();
    RoutineHandle done = host->StartRoutine(Instant(&t));
    ASSERT_TRUE(done.Done());
    host->StartRoutine(Waiter(&t, done));
    EXPECT_EQ(t.events, (Events{"0:child ran", "0:waiter end"}));
}

TEST_F(RoutineTest, AParentResumesInTheFrameItsChildEnds) {
    host->StartRoutine(Parent(&t, Wait(&t, 0.05f, "child")));
    Frames(5);
    EXPECT_EQ(t.events, (Events{"0:parent begin", "0:child begin", "3:child end", "3:parent end"}));
}

TEST_F(RoutineTest, StoppingARoutineEndsItsWaitersAndItsChildren) {
    RoutineHandle target = host->StartRoutine(Wait(&t, 1, "target"));
    RoutineHandle waiter = host->StartRoutine(Waiter(&t, target));
    RoutineHandle parent = host->StartRoutine(Parent(&t, Wait(&t, 1, "child")));
    host->StopRoutine(target);
    host->StopRoutine(parent);
    // 120 frames are 2 s, well past the 1 s waits, so a routine that survived its stop would have
    // logged its end.
    Frames(120);
    EXPECT_TRUE(waiter.Done());
    EXPECT_TRUE(parent.Done());
    EXPECT_EQ(engine.Routines().ActiveCount(), 0u);
    EXPECT_EQ(t.events, (Events{"0:target begin", "0:parent begin", "0:child begin"}));
}

TEST_F(RoutineTest, StoppingTheWaiterLeavesTheAwaitedRoutineRunning) {
    RoutineHandle target = host->StartRoutine(Wait(&t, 0.1f, "target"));
    RoutineHandle waiter = host->StartRoutine(Waiter(&t, target));
    host->StopRoutine(waiter);
    Frames(10);
    EXPECT_EQ(t.events, (Events{"0:target begin", "6:target end"}));
}

TEST_F(RoutineTest, OwnerDeactivatedOrDestroyedEndsItsRoutines) {
    host->StartRoutine(Ticks(&t, 100));
    Frames(2);
    obj->SetActive(false);
    obj->SetActive(true);
    Frames(2);
    EXPECT_EQ(t.events, (Events{"1:tick", "2:tick"}));

    t.events.clear();
    host->StartRoutine(Ticks(&t, 100));
    Frames(1);
    // Called between frames 5 and 6, so the routine still ticks in frame 6 and is silent in 7 and
    // 8.
    engine.Scenes().Destroy(obj);
    Frames(3);
    // The destroy takes effect at the end of the frame after the call.
    EXPECT_EQ(t.events, (Events{"5:tick", "6:tick"}));
    EXPECT_EQ(engine.Routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectRefusesToStartARoutine) {
    obj->SetActive(false);
    RoutineHandle h = host->StartRoutine(Ticks(&t, 1));
    EXPECT_TRUE(h.Done());
    EXPECT_TRUE(t.events.empty());
}

// A routine whose step stops the very routine that is resuming it (its parent, through the
// chain that resumed it) must not free a frame that is on the stack.
Routine StopOther(Trace* t, RoutineHandle* victim, Host* host) {
    co_await NextFrame{};
    // The victim's handle is assigned when StartRoutine returns, after the first step has run. The
    // wait above makes sure it is set before it is read here.
    host->StopRoutine(*victim);
    t->Add("stopped victim");
    // The stop takes hold at this suspension: the step that called it runs on to here, and nothing
    // resumes it afterwards.
    co_await NextFrame{};
    t->Add("not reached");
}

Routine SelfStop(Trace* t, RoutineHandle* self, Host* host) {
    co_await NextFrame{};
    host->StopRoutine(*self);
    t->Add("tail of the step still runs");
    co_await NextFrame{};
    t->Add("not reached");
}

TEST_F(RoutineTest, StoppingFromInsideARunningRoutineIsSafe) {
    RoutineHandle parent;
    parent = host->StartRoutine(Parent(&t, StopOther(&t, &parent, host)));
    RoutineHandle self;
    self = host->StartRoutine(SelfStop(&t, &self, host));
    Frames(5);
    EXPECT_EQ(t.events, (Events{"0:parent begin", "1:stopped victim", "1:tail of the step still runs"}));
    EXPECT_EQ(engine.Routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, RoutinesResumeInStartOrder) {
    host->StartRoutine(Wait(&t, 0.1f, "a"));
    host->StartRoutine(Wait(&t, 0.05f, "b"));
    host->StartRoutine(Wait(&t, 0.1f, "c"));
    Frames(8);
    EXPECT_EQ(t.events, (Events{"0:a begin", "0:b begin", "0:c begin", "3:b end", "6:a end", "6:c end"}));
}

class Starter : public Component {
public:
    Trace* trace = nullptr;
    Routine StartAsync() override {
        trace->Add("start");
        co_await NextFrame{};
        trace->Add("after start");
    }
};

TEST_F(RoutineTest, StartMayBeARoutine) {
    SceneObject* o = engine.Scenes().CreateObject("starter");
    // The trace pointer must be set before the first frame, since StartAsync uses it at once.
    o->AddComponent<Starter>()->trace = &t;
    Frames(3);
    EXPECT_EQ(t.events, (Events{"1:start", "2:after start"}));
}

}  // namespace
}  // namespace hoshi::platform
