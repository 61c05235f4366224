/*
 * Drives the whole program one frame at a time: Step() advances the clocks, then runs posted work,
 * systems, component hooks and routines in a fixed order, and leaves destroys and scene loads to
 * the end. RunFor() and StepRealTime() decide how many fixed steps to take. Component hooks walk a
 * cached snapshot of the active objects, and a tree version tells whether it still holds.
 * Exceptions derived from std::exception that escape a component hook are logged, so the remaining
 * components still run.
 */
#include "platform/frame/Engine.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/frame/FrameQueue.h"
#include "platform/log/Debug.h"

namespace hoshi::platform {
namespace {

Engine* g_engine = nullptr;

template <class Fn>
void Guarded(Component* c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(hook) + " of " + c->TypeName() + " on " + c->Object()->Path() +
                        " failed: " + e.what());
    }
}

// Parents come before their children, and an inactive object hides its whole subtree. Disabled
// components are collected too, so callers must check the flag.
void Collect(SceneObject* o, std::vector<Component*>& out) {
    if (!o->ActiveSelf()) return;
    for (std::size_t i = 0; i < o->ComponentCount(); ++i) out.push_back(o->ComponentAt(i));
    for (std::size_t i = 0; i < o->ChildCount(); ++i) Collect(o->ChildAt(i), out);
}

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), scenes_(options_.assets_dir) {
    assert(!g_engine && "only one Engine exists at a time");
    g_engine = this;
    Time::Reset();
    Random::Seed(options_.seed);
    // The log may be written from the ad network's thread: it reads the time through an atomic.
    Debug::SetClock([this] { return log_time_.load(std::memory_order_relaxed); });
}

Engine::~Engine() {
    // Scenes go first, while Current() and the log clock still work for code run by the teardown.
    scenes_.TearDownAll();
    // The clock captured this engine and must not outlive it.
    Debug::SetClock(nullptr);
    if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Current() {
    assert(g_engine && "no Engine exists");
    return *g_engine;
}

Engine* Engine::CurrentOrNull() { return g_engine; }

void Engine::AddSystem(FrameSystem* system) { systems_.push_back(system); }

void Engine::RemoveSystem(FrameSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Engine::Step(double dt) {
    // 1. time
    time_ += dt;
    // A published level time of zero restarts the count at dt.
    level_time_ = Time::timeSinceLevelLoad == 0 ? dt : level_time_ + dt;
    // The sums are kept in double and only published as float, so rounding does not build up from
    // frame to frame.
    Time::deltaTime = static_cast<float>(dt);
    Time::time = static_cast<float>(time_);
    log_time_.store(static_cast<double>(Time::time), std::memory_order_relaxed);
    Time::timeSinceLevelLoad = static_cast<float>(level_time_);
    Time::realtimeSinceStartup = static_cast<float>(time_);
    ++Time::frameCount;
    routines_.SetClock(time_, Time::frameCount);
    // 2. posted work
    FrameQueue::Process().Drain();
    // 3, 4
    for (FrameSystem* s : systems_) s->PollNetwork();
    for (FrameSystem* s : systems_) s->ProcessInput();
    // 5
    RunComponents();
    // 6
    routines_.ResumeReady();
    // 7
    RunLateComponents();
    for (FrameSystem* s : systems_) s->AdvanceLate(static_cast<float>(dt));
    // 8
    for (FrameSystem* s : systems_) s->Render();
    // 9
    routines_.ResumeEndOfFrame();
    // Objects are destroyed only after the end-of-frame routines have run, and before pending
    // loads are applied.
    scenes_.FlushDestroys();
    scenes_.ApplyPendingLoads();
}

void Engine::RunFor(double seconds) {
    // The slack absorbs rounding: ten steps of 0.1 from zero sum to just under 1.0 and would
    // otherwise cost an eleventh. Even zero seconds takes one step.
    const double end = time_ + seconds - 1e-9;
    do {
        StepFixed();
    } while (time_ < end);
}

void Engine::StepRealTime(double elapsed) {
    // The cap drops time after a long stall: with a step of 0.02 and a limit of 5, a one-second
    // stall leaves 0.1 to catch up. A remainder below one step carries over.
    real_accumulator_ = std::min(real_accumulator_ + elapsed, options_.fixed_step * options_.max_steps_per_frame);
    while (real_accumulator_ >= options_.fixed_step) {
        real_accumulator_ -= options_.fixed_step;
        StepFixed();
    }
}

// A snapshot is walked, not the live tree: hooks may add, move or destroy objects. It is taken
// again only when the trees have changed since the last one, and while they have not, every
// object on it is known to be active (the walk skips inactive ones), so only the component's
// own flag needs reading.
void Engine::RunComponents() {
    if (snapshot_version_ != SceneObject::TreeVersion()) {
        snapshot_.clear();
        for (std::size_t s = 0; s < scenes_.SceneCount(); ++s) {
            Scene* scene = scenes_.SceneAt(s);
            for (std::size_t i = 0; i < scene->RootCount(); ++i) Collect(scene->RootAt(i), snapshot_);
        }
        snapshot_version_ = SceneObject::TreeVersion();
    }
    for (Component* c : snapshot_) {
        if (!c->Alive() || c->started_ || !Runs(c)) continue;
        // Set before the call, so a Start that throws is not tried again and the component still
        // gets its updates.
        c->started_ = true;
        Guarded(c, "Start", [c] {
            c->Start();
            // Start may have destroyed or disabled its own component, in which case no routine
            // begins.
            if (c->Alive() && c->IsActiveAndEnabled()) c->StartRoutine(c->StartAsync());
        });
    }
    // A second pass, so every Start due in this snapshot comes before the first Update. The
    // conditions are read again because earlier hooks may have changed them.
    for (Component* c : snapshot_)
        if (c->Alive() && c->started_ && Runs(c)) Guarded(c, "Update", [c] { c->Update(); });
}

// Reuses the snapshot from RunComponents(), so it must follow it. Components added since then wait
// for the next frame.
void Engine::RunLateComponents() {
    for (Component* c : snapshot_)
        if (c->Alive() && c->started_ && Runs(c)) Guarded(c, "LateUpdate", [c] { c->LateUpdate(); });
}

bool Engine::Runs(const Component* c) const {
    // Once a hook changes a tree, the snapshot no longer vouches for active parents, so the full
    // check takes over for the rest of the walk.
    return snapshot_version_ == SceneObject::TreeVersion() ? c->Enabled() : c->IsActiveAndEnabled();
}

// Gathers its own list and leaves the frame's snapshot alone. Components that have not started yet
// are told as well.
void Engine::ApplicationPause(bool paused) {
    std::vector<Component*> all;
    for (std::size_t s = 0; s < scenes_.SceneCount(); ++s) {
        Scene* scene = scenes_.SceneAt(s);
        for (std::size_t i = 0; i < scene->RootCount(); ++i) Collect(scene->RootAt(i), all);
    }
    for (Component* c : all)
        if (c->Alive() && c->IsActiveAndEnabled())
            Guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

}  // namespace hoshi::platform
