#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace hoshi::platform {

// What a suspended routine waits for. Children and awaited handles resume their waiters
// directly when they end, so they need no wait kind of their own.
enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until, Routine };

// One started routine, shared by the scheduler and the weak handles to it.
struct RoutineState {
    Routine::Handle handle;
    std::weak_ptr<RoutineState> self;
    unsigned long long order = 0;  // start order: the order of resumption
    Ref<Tracked> owner;          // null for an engine-level routine
    bool has_owner = false;
    bool running = false;          // inside resume()
    bool finished = false;         // body ended or stopped
    bool stop_requested = false;   // stopped while running: torn down when its step returns

    WaitKind wait = WaitKind::None;
    double deadline = 0;
    int wait_frame = 0;
    std::function<bool()> until;

    // Routines suspended on this one, resumed (or stopped) when it ends.
    std::vector<std::weak_ptr<RoutineState>> waiters;
    // Routines this one started with `co_await`; they end with it.
    std::vector<std::weak_ptr<RoutineState>> children;
};

}  // namespace hoshi::platform
