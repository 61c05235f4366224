#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame/FrameSystem.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/loading/SceneManager.h"

namespace hoshi::platform {

struct EngineOptions {
    std::string assets_dir = "content";
    // Headless runs use a fixed step so that a run is exactly repeatable.
    double fixed_step = 1.0 / 60.0;
    // The window clamps a long frame (after a stall) to this many fixed steps.
    int max_steps_per_frame = 4;
    std::uint32_t seed = 20261222u;
};

// The frame loop and the objects every frame touches. One exists at a time; components reach
// it through Current().
//
// One frame: 1 time advances; 2 the frame work queue drains; 3 network poll; 4 input;
// 5 Start for new components, then Update, in scene and tree order; 6 routines whose wait is
// over resume, in start order; 7 LateUpdate, then tweens, animators and audio advance;
// 8 render; 9 end-of-frame waits, deferred destroys, a requested scene load.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    const EngineOptions& Options() const { return options_; }
    SceneManager& Scenes() { return scenes_; }
    RoutineScheduler& Routines() { return routines_; }

    // Systems are not owned; they take their turns in the order added.
    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);

    // One frame of `dt` seconds.
    void Step(double dt);
    void StepFixed() { Step(options_.fixed_step); }
    // Fixed-step frames until `seconds` of scene time have passed (at least one frame).
    void RunFor(double seconds);
    // Frames of real time `elapsed` for the window: fixed steps, at most max_steps_per_frame.
    void StepRealTime(double elapsed);
    // Real time left until StepRealTime has a whole step to run (the window sleeps that long
    // unless an event comes first).
    double UntilNextStep() const { return options_.fixed_step - real_accumulator_; }

    // The application lost or regained the foreground.
    void ApplicationPause(bool paused);

private:
    void RunComponents();
    void RunLateComponents();
    bool Runs(const Component* c) const;

    EngineOptions options_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    std::vector<FrameSystem*> systems_;
    double time_ = 0;
    double level_time_ = 0;
    std::atomic<double> log_time_{0};
    double real_accumulator_ = 0;
    std::vector<Component*> snapshot_;
    // The tree version the snapshot was taken at (none yet: the largest value).
    std::uint64_t snapshot_version_ = ~std::uint64_t{0};
};

}  // namespace hoshi::platform
