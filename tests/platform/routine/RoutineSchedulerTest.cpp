#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"

namespace hoshi::platform {
namespace {

using Events = std::vector<std::string>;

// The scheduler alone, no engine: the test sets the clock and calls the frame's routine steps
// itself, so each wait is checked against exactly the time and frame it sees.
class RoutineSchedulerTest : public ::testing::Test {
protected:
    RoutineScheduler scheduler;
    Events events;
    int frame = 0;

    // One frame at scene time `now`: the routine step, then the end-of-frame step.
    void Frame(double now) {
        scheduler.SetClock(now, ++frame);
        scheduler.ResumeReady();
        events.push_back("|");
        scheduler.ResumeEndOfFrame();
    }
};

Routine Sleeper(Events* e, std::string name, float seconds) {
    co_await WaitSeconds{seconds};
    e->push_back(name);
}

Routine Stepper(Events* e, const bool* go) {
    co_await NextFrame{};
    e->push_back("next");
    co_await EndOfFrame{};
    e->push_back("end");
    co_await WaitUntil{[go] { return *go; }};
    e->push_back("until");
    co_await WaitUntil{[] { return true; }};
    e->push_back("until again");
}

// A clock that jumps past several deadlines resumes every one of them in that frame, in start
// order, not in deadline order; a deadline is met at or after its time, never before.
TEST_F(RoutineSchedulerTest, WaitsEndByTheClockInStartOrder) {
    scheduler.Start(Sleeper(&events, "long", 2), nullptr);
    scheduler.Start(Sleeper(&events, "short", 1), nullptr);
    scheduler.Start(Sleeper(&events, "zero", 0), nullptr);
    Frame(0);
    Frame(0.5);
    Frame(5);
    EXPECT_EQ(events, (Events{"zero", "|", "|", "long", "short", "|"}));

    events.clear();
    scheduler.Start(Sleeper(&events, "edge", 1), nullptr);
    Frame(5.99);
    Frame(5.99995);  // within the slack that absorbs float sums of steps
    EXPECT_EQ(events, (Events{"|", "edge", "|"}));
    EXPECT_EQ(scheduler.ActiveCount(), 0u);
}

// These waits count frames, not time: the clock stands still and they move on all the same.
// A condition already true still waits for a later frame than the one its wait began in.
TEST_F(RoutineSchedulerTest, NextFrameEndOfFrameAndUntilFollowTheFrameNumber) {
    bool go = false;
    scheduler.Start(Stepper(&events, &go), nullptr);
    EXPECT_TRUE(events.empty()) << "the first step runs at once and waits for the next frame";
    Frame(0);
    Frame(0);
    go = true;
    Frame(0);
    Frame(0);
    Frame(0);
    EXPECT_EQ(events, (Events{"next", "|", "end", "|", "until", "|", "until again", "|", "|"}));
    EXPECT_EQ(scheduler.ActiveCount(), 0u);
}

// Stopping ends a routine before its wait is over; the others keep their times.
TEST_F(RoutineSchedulerTest, AStoppedWaitNeverResumes) {
    RoutineHandle stopped = scheduler.Start(Sleeper(&events, "stopped", 1), nullptr);
    scheduler.Start(Sleeper(&events, "kept", 1), nullptr);
    Frame(0.5);
    scheduler.Stop(stopped);
    EXPECT_TRUE(stopped.Done());
    Frame(1);
    EXPECT_EQ(events, (Events{"|", "kept", "|"}));
}

}  // namespace
}  // namespace hoshi::platform
