#pragma once
#include <coroutine>
#include <functional>
#include <memory>

namespace hoshi::platform {

class Tracked;
struct RoutineState;
class RoutineScheduler;

// A timed routine (C++20 coroutine) with the component engine's semantics:
// - starting one (Component::StartRoutine, or `co_await` inside another routine) runs its
//   first step at once, before the caller's next statement;
// - it belongs to the component that started it and ends when that component's object is
//   deactivated or destroyed;
// - a routine awaited with `co_await` is owned by its awaiter and ends with it;
// - a stopped routine does not run its tail: put cleanup in destructors.
// A Routine value is inert until started; dropping an unstarted one destroys it.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // True for a routine that has a body to run (an empty Routine is a no-op start hook).
    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release();

    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle_;
};

// Weak handle to a started routine. Reads as done once the routine ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool Done() const;
    explicit operator bool() const { return !state_.expired(); }
    const std::weak_ptr<RoutineState>& State() const { return state_; }

    // `co_await handle` waits until that routine ends; an already finished one continues at
    // once. The awaited routine keeps its own owner: stopping the waiter does not stop it,
    // but stopping it ends the waiter too.
    struct Awaiter {
        std::shared_ptr<RoutineState> target;
        bool await_ready() const noexcept;
        void await_suspend(Routine::Handle waiter);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state_.lock()}; }

private:
    std::weak_ptr<RoutineState> state_;
};

struct Routine::ChildAwaiter {
    Routine child;
    std::shared_ptr<RoutineState> started;
    bool await_ready() const noexcept { return !child.Valid(); }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

// Waits `seconds` of scene time: resumes on the first frame at or after the deadline, never in
// the frame the wait began.
struct WaitSeconds {
    // A constructor, so that WaitSeconds(t) compiles on clang too (it lacks C++20's
    // parenthesised aggregates).
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first routine step, in a later frame, in which `ready()` returns true.
// The building block for waits on outside things (an HTTP request, a flag).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> r) : ready(std::move(r)) {}
    std::function<bool()> ready;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace hoshi::platform
