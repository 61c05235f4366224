/*
 * Keeps the started routines in states_, in start order, and resumes each when its wait is over.
 * Adopt takes over a coroutine frame, RunStep resumes it up to its next suspension, and then
 * Finish or StopState destroys the frame if the body ended or a stop was requested. Finished
 * states stay in the list until Compact removes them at the end of a resume pass. SetClock must
 * run before ResumeReady in a frame, since waits compare against its time and frame number.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "platform/log/Debug.h"

namespace hoshi::platform {
namespace {

RoutineScheduler* g_current = nullptr;

// Frame times are sums of float steps; a deadline of exactly 1 s must not slip a frame
// because sixty steps of 1/60 add up to 0.99999.
constexpr double kDeadlineSlack = 1e-4;

}  // namespace

RoutineScheduler::RoutineScheduler() { g_current = this; }

RoutineScheduler::~RoutineScheduler() {
    // Frames of routines still suspended are destroyed here, and marking the states finished makes
    // handles that outlive the scheduler read as done.
    for (auto& s : states_) {
        if (s->handle) s->handle.destroy();
        s->handle = {};
        s->finished = true;
    }
    if (g_current == this) g_current = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
    assert(g_current && "a RoutineScheduler must exist (create the Engine first)");
    return *g_current;
}

RoutineScheduler* RoutineScheduler::CurrentOrNull() { return g_current; }

// The routine must be valid, as its promise is used at once; Start and ChildAwaiter::await_ready
// check this. The promise's state pointer has to be set before the first step, because awaitables
// reach the state through StateOf.
std::shared_ptr<RoutineState> RoutineScheduler::Adopt(Routine routine, const Ref<Tracked>& owner,
                                                      bool has_owner) {
    auto state = std::make_shared<RoutineState>();
    state->self = state;
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    state->order = next_order_++;
    state->owner = owner;
    state->has_owner = has_owner;
    states_.push_back(state);
    return state;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Tracked* owner) {
    if (!routine.Valid()) return {};
    auto state = Adopt(std::move(routine), Ref<Tracked>(owner), owner != nullptr);
    RunStep(state);
    return RoutineHandle(state);
}

void RoutineScheduler::RunStep(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || state->running) return;
    state->running = true;
    // The old wait is cleared before resuming, because the body may record a new one before
    // resume() returns.
    state->wait = WaitKind::None;
    state->until = nullptr;
    ++resume_depth_;
    state->handle.resume();
    --resume_depth_;
    state->running = false;
    // A stop requested during the step wins even if the body also ended, so the waiters are
    // stopped, not resumed.
    if (state->stop_requested) {
        StopState(state);
    } else if (state->handle.done()) {
        Finish(state);
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    state->finished = true;
    // The frame goes before any waiter runs, so the destructors of the routine's locals have
    // finished when the waiter continues.
    state->handle.destroy();
    state->handle = {};
    auto waiters = std::move(state->waiters);
    for (auto& weak : waiters) {
        auto w = weak.lock();
        // A waiter that is running is the one that started this routine with co_await and
        // is still inside its await: it goes on by itself.
        if (w && !w->finished && !w->running && w->wait == WaitKind::Routine) RunStep(w);
    }
}

void RoutineScheduler::StopState(const std::shared_ptr<RoutineState>& state) {
    if (state->finished) return;
    if (state->running) {
        state->stop_requested = true;  // torn down when its current step returns
        return;
    }
    // Marking the state finished first ends the recursion: a parent and its awaited child list
    // each other, and the second visit returns at once.
    state->finished = true;
    if (state->handle) state->handle.destroy();
    state->handle = {};
    auto children = std::move(state->children);
    auto waiters = std::move(state->waiters);
    for (auto& c : children)
        if (auto s = c.lock()) StopState(s);
    for (auto& w : waiters)
        if (auto s = w.lock()) StopState(s);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle.State().lock()) StopState(s);
}

void RoutineScheduler::StopOwnedBy(const Tracked* owner) {
    if (!owner) return;
    // Walked by index, as stopping a routine runs destructors that may start others and grow
    // states_.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        auto s = states_[i];
        if (s->has_owner && !s->finished && s->owner.Get() == owner) StopState(s);
    }
}

void RoutineScheduler::ResumeReady() {
    // A step may start routines, which are appended and reached in this same pass. Their frame
    // waits do not end yet: one begun in frame 7 has wait_frame 7 and needs frame_ 8.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        auto s = states_[i];
        if (s->finished || s->running) continue;
        if (s->has_owner && !s->owner) {
            StopState(s);
            continue;
        }
        bool ready = false;
        switch (s->wait) {
            case WaitKind::Seconds:
                ready = frame_ > s->wait_frame && now_ + kDeadlineSlack >= s->deadline;
                break;
            case WaitKind::NextFrame: ready = frame_ > s->wait_frame; break;
            case WaitKind::Until: ready = frame_ > s->wait_frame && s->until && s->until(); break;
            case WaitKind::None:
            case WaitKind::EndOfFrame:
            case WaitKind::Routine: break;
        }
        if (ready) RunStep(s);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // The due routines are collected first, so one that awaits EndOfFrame again in its step waits
    // for the next pass.
    std::vector<std::shared_ptr<RoutineState>> due;
    for (auto& s : states_)
        if (!s->finished && !s->running && s->wait == WaitKind::EndOfFrame) due.push_back(s);
    for (auto& s : due)
        if (!s->finished && s->wait == WaitKind::EndOfFrame) RunStep(s);
    Compact();
}

std::size_t RoutineScheduler::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished; }));
}

void RoutineScheduler::Compact() {
    // Inside a step an outer pass may be walking states_ by index, and erasing would shift its
    // entries.
    if (resume_depth_ > 0) return;
    states_.erase(std::remove_if(states_.begin(), states_.end(), [](const auto& s) { return s->finished; }),
                  states_.end());
}

}  // namespace hoshi::platform
