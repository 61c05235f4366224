/*
 * Collects pointer events, shake samples and finger samples as they come and turns them into one
 * frame's state when ProcessInput runs. The queueing methods only append; ProcessInput clears what
 * lasts a single frame, takes at most one shake sample and one finger sample, then hands pointer
 * events in order to Apply, which updates the touches and calls the dispatcher. The static queries
 * read the instance that the constructor registered. The pointer and the finger pair share the
 * touch list and the counter that numbers new touches.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cassert>

namespace hoshi::platform {
namespace {

Input* g_input = nullptr;

// Touches() returns a reference, so it needs a list that outlives the call when no Input exists.
const std::vector<Touch>& NoTouches() {
    static const std::vector<Touch> none;
    return none;
}

}  // namespace

Input::Input() {
    assert(!g_input && "only one Input exists at a time");
    g_input = this;
}

Input::~Input() {
    // With asserts off a second Input takes over the registration; the check keeps the end of the
    // older one from clearing it.
    if (g_input == this) g_input = nullptr;
}

Input* Input::Current() { return g_input; }

void Input::Press(Vec2 screen) { queue_.push_back({Event::Kind::Press, screen}); }
void Input::Move(Vec2 screen) { queue_.push_back({Event::Kind::Move, screen}); }
void Input::Release(Vec2 screen) { queue_.push_back({Event::Kind::Release, screen}); }

void Input::QueueShake() {
    // ProcessInput takes one sample a frame, so these are two frames' values, and two calls in a
    // row play +2, −2, +2, −2 over four frames.
    shake_samples_.push_back(2);
    shake_samples_.push_back(-2);
}

void Input::Shake() {
    if (g_input) g_input->QueueShake();
}

void Input::QueueTilt(float x) { shake_samples_.push_back(x); }

void Input::QueueFingers(Vec2 a, Vec2 b) { finger_samples_.push_back(std::array<Vec2, 2>{a, b}); }

void Input::QueueLiftFingers() { finger_samples_.push_back(std::nullopt); }

// An empty sample lifts the pair; lifting when no fingers are down changes nothing.
void Input::ApplyFingers(const std::optional<std::array<Vec2, 2>>& sample) {
    if (!sample) {
        for (int id : finger_ids_)
            if (Touch* t = fingers_down_ ? FindTouch(id) : nullptr) t->phase = TouchPhase::Ended;
        fingers_down_ = false;
        return;
    }
    if (!fingers_down_) {
        fingers_down_ = true;
        for (std::size_t i = 0; i < 2; ++i) {
            finger_ids_[i] = next_finger_++;
            touches_.push_back({finger_ids_[i], (*sample)[i], {}, TouchPhase::Began});
        }
        return;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        Touch* t = FindTouch(finger_ids_[i]);
        if (!t) continue;
        t->delta = (*sample)[i] - t->position;
        t->position = (*sample)[i];
        // A sample that repeats the position leaves the phase at Stationary, which ProcessInput
        // set just before.
        if (t->delta.x != 0 || t->delta.y != 0) t->phase = TouchPhase::Moved;
    }
}

void Input::ProcessInput() {
    down_ = up_ = false;
    press_hit_ = {};
    const Vec2 before = position_;
    // An ended touch stays in the list for the frame it ended in and goes here. This must come
    // before the reset below, which would turn Ended into Stationary and keep the touch for good.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {};
    }
    acceleration_ = {};
    if (!shake_samples_.empty()) {
        acceleration_.x = shake_samples_.front();
        shake_samples_.pop_front();
    }
    if (!finger_samples_.empty()) {
        ApplyFingers(finger_samples_.front());
        finger_samples_.pop_front();
    }
    while (!queue_.empty()) {
        // Copied, because the event leaves the queue before it is applied.
        const Event e = queue_.front();
        // The release stays at the front, and down_ is false again in the next frame. Press,
        // Release, Press queued together give a press in the first frame, then the release and the
        // second press in the next.
        if (e.kind == Event::Kind::Release && down_ && held_) break;
        queue_.pop_front();
        Apply(e);
    }
    // Measured over the whole frame: from x 10, moves to 14 and then 20 give 10. The jump to a new
    // press position counts too.
    delta_ = position_ - before;
    for (Touch& t : touches_)
        if (t.phase == TouchPhase::Stationary) t.hit = HitTestTap(t.position);
}

Touch* Input::FindTouch(int finger_id) {
    for (Touch& t : touches_)
        if (t.finger_id == finger_id) return &t;
    return nullptr;
}

Touch* Input::HeldTouch() {
    Touch* t = held_ ? FindTouch(pointer_finger_) : nullptr;
    // A released pointer touch is still listed until the next frame, so being found is not enough.
    return t && t->phase != TouchPhase::Ended ? t : nullptr;
}

void Input::Apply(const Event& e) {
    // Taken before position_ is overwritten below.
    const Vec2 step = e.position - position_;
    switch (e.kind) {
        case Event::Kind::Press:
            if (held_) return;
            held_ = down_ = true;
            position_ = e.position;
            press_hit_ = HitTestTap(e.position);
            pointer_finger_ = next_finger_++;
            // The held state and the touch are in place before the dispatcher runs, so a handler
            // that polls Input already sees the press.
            touches_.push_back({pointer_finger_, e.position, {}, TouchPhase::Began, press_hit_});
            dispatcher_.Press(press_hit_);
            return;
        case Event::Kind::Move:
            position_ = e.position;
            if (Touch* t = HeldTouch()) {
                t->position = e.position;
                // A touch that began this frame keeps Began and a zero delta while its position
                // follows: pressed at x 100 and moved to 130, it reads 130 with delta 0, though
                // the dispatcher still gets the step of 30.
                if (t->phase != TouchPhase::Began) {
                    t->delta = t->delta + step;
                    if (t->delta.x != 0 || t->delta.y != 0) t->phase = TouchPhase::Moved;
                }
                t->hit = HitTestTap(e.position);
                dispatcher_.Move(step, t->hit);
            }
            return;
        case Event::Kind::Release: {
            if (!held_) return;
            position_ = e.position;
            const TapHit at = HitTestTap(e.position);
            if (Touch* t = HeldTouch()) {
                t->position = e.position;
                t->delta = t->delta + step;
                t->phase = TouchPhase::Ended;
                t->hit = at;
            }
            held_ = false;
            up_ = true;
            dispatcher_.Release(at);
            return;
        }
    }
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && g_input && g_input->down_; }
bool Input::GetMouseButton(int button) { return button == 0 && g_input && g_input->held_; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && g_input && g_input->up_; }
TapHit Input::PressHit() { return g_input ? g_input->press_hit_ : TapHit{}; }
Vec2 Input::MousePosition() { return g_input ? g_input->position_ : Vec2{}; }
Vec2 Input::PointerDelta() { return g_input ? g_input->delta_ : Vec2{}; }
int Input::TouchCount() { return static_cast<int>(Touches().size()); }

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& all = Touches();
    assert(index >= 0 && index < static_cast<int>(all.size()) && "touch index within TouchCount()");
    return all[static_cast<std::size_t>(index)];
}

// This is the live list, which ProcessInput erases from and appends to, so don't keep the
// reference or a pointer into it across frames; GetTouch returns a copy.
const std::vector<Touch>& Input::Touches() { return g_input ? g_input->touches_ : NoTouches(); }
Vec3 Input::Acceleration() { return g_input ? g_input->acceleration_ : Vec3{}; }

}  // namespace hoshi::platform
