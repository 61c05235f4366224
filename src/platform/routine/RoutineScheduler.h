#pragma once
#include <memory>
#include <vector>

#include "platform/routine/RoutineState.h"

namespace hoshi::platform {

// Runs every started routine. Owned by the engine; one per process at a time (awaitables
// find it through Current()).
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Current();
    static RoutineScheduler* CurrentOrNull();

    // Adopts the routine and runs its first step now. `owner` may be null.
    RoutineHandle Start(Routine routine, Tracked* owner);
    // Ends the routine and every routine waiting on it or started by it with co_await.
    void Stop(const RoutineHandle& handle);
    void StopOwnedBy(const Tracked* owner);

    // Frame step 1: the scene time and frame number that waits are measured against.
    void SetClock(double now, int frame) {
        now_ = now;
        frame_ = frame;
    }
    // Frame step 6: resumes routines whose wait is over, in start order.
    void ResumeReady();
    // Frame step 9.
    void ResumeEndOfFrame();

    std::size_t ActiveCount() const;

    // Used by the awaitables.
    std::shared_ptr<RoutineState> Adopt(Routine routine, const Ref<Tracked>& owner, bool has_owner);
    void RunStep(const std::shared_ptr<RoutineState>& state);
    static RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
    double Now() const { return now_; }
    int Frame() const { return frame_; }

private:
    void StopState(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> states_;
    unsigned long long next_order_ = 0;
    double now_ = 0;
    int frame_ = 0;
    int resume_depth_ = 0;
};

}  // namespace hoshi::platform
