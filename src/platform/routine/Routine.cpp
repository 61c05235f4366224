/*
 * Implements the coroutine type and the awaitables that suspend it. An awaitable does not resume
 * anything itself: it writes what the routine waits for into its RoutineState, and the scheduler
 * reads that later. Awaiting a child routine or a handle instead adds the waiter to the target's
 * waiters list.
 */
#include "platform/routine/Routine.h"

#include <exception>
#include <string>

#include "platform/log/Debug.h"
#include "platform/routine/RoutineScheduler.h"

namespace hoshi::platform {

// Swallowing the exception lets the coroutine reach its final suspend, so routines waiting on it
// go on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The caller must destroy the frame from now on; Adopt passes that duty to the scheduler.
Routine::Handle Routine::Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
}

Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this), nullptr}; }

bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
    RoutineScheduler& scheduler = RoutineScheduler::Current();
    RoutineState& p = RoutineScheduler::StateOf(parent);
    auto parent_state = p.self.lock();
    // The child inherits the parent's owner, so StopOwnedBy finds both.
    started = scheduler.Adopt(std::move(child), p.owner, p.has_owner);
    p.children.push_back(started);
    started->waiters.push_back(parent_state);
    p.wait = WaitKind::Routine;
    scheduler.RunStep(started);
    if (started->finished) {
        p.wait = WaitKind::None;
        return false;  // the child ended in its first step: go on at once
    }
    return true;
}

// An expired state counts as done, since the scheduler drops finished states.
bool RoutineHandle::Done() const {
    auto s = state_.lock();
    return !s || s->finished;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept { return !target || target->finished; }

void RoutineHandle::Awaiter::await_suspend(Routine::Handle waiter) {
    RoutineState& w = RoutineScheduler::StateOf(waiter);
    w.wait = WaitKind::Routine;
    target->waiters.push_back(w.self);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    RoutineScheduler& scheduler = RoutineScheduler::Current();
    RoutineState& s = RoutineScheduler::StateOf(h);
    // With Now() at 2.0 and seconds 0.5 the deadline is 2.5. Zero seconds still waits for a later
    // frame, because wait_frame must be passed too.
    s.wait = WaitKind::Seconds;
    s.deadline = scheduler.Now() + seconds;
    s.wait_frame = scheduler.Frame();
}

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineState& s = RoutineScheduler::StateOf(h);
    s.wait = WaitKind::NextFrame;
    s.wait_frame = RoutineScheduler::Current().Frame();
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineScheduler::StateOf(h).wait = WaitKind::EndOfFrame;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineState& s = RoutineScheduler::StateOf(h);
    s.wait = WaitKind::Until;
    s.until = ready;
    s.wait_frame = RoutineScheduler::Current().Frame();
}

}  // namespace hoshi::platform
