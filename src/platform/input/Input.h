#pragma once
#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/frame/FrameSystem.h"
#include "platform/input/TouchDispatcher.h"

namespace hoshi::platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger_id = 0;
    Vec2 position;  // virtual screen
    Vec2 delta;     // movement this frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Began;
    // What the touch lands on this frame (HitTestTap, resolved once by Input at each press,
    // move and release, and once a frame for a touch that stays still). Read it instead of
    // hit-testing the position again.
    TapHit hit;
};

// The pointer, the touches and the shake input, read in step 4 of every frame.
//
// The window and the play driver queue pointer events (Press, Move, Release, in virtual
// screen coordinates); each frame takes the queued events in order, updates the state the
// game polls and has the TouchDispatcher deliver presses, drags and clicks. There is one
// pointer: a press while it is held, or a release while it is not, is ignored. A release of
// a press made in the same frame waits for the next frame (with everything queued after it),
// so every press is seen as held for at least one frame by the code that polls.
//
// The game reads the state through the static queries, which answer for the current Input
// (nothing pressed, no touches, no acceleration when there is none). One Input exists at a
// time; whoever adds it to the engine's systems removes it before it dies.
class Input : public FrameSystem {
public:
    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input* Current();

    void Press(Vec2 screen);
    void Move(Vec2 screen);
    void Release(Vec2 screen);
    // A shake of the device: the acceleration's x swings to +2 for one frame, then to −2 for
    // one frame, then back to rest (0). The desktop maps a key to this.
    void QueueShake();
    static void Shake();
    // One frame's acceleration x, for a swing in one direction only (tests, play scripts).
    void QueueTilt(float x);
    // Two more fingers, for the pinch one pointer cannot make (the desktop maps a modifier
    // and the wheel to them): each call is one frame's positions of both; the first begins
    // both touches and the next ones move them. They are touches only: no press, drag or
    // click reaches an object through them.
    void QueueFingers(Vec2 a, Vec2 b);
    // Lifts both fingers in the next frame that takes finger positions.
    void QueueLiftFingers();

    void ProcessInput() override;

    // Button 0 is the pointer; other buttons never press.
    static bool GetMouseButtonDown(int button);  // a press began this frame
    static bool GetMouseButton(int button);      // held at the end of this frame
    static bool GetMouseButtonUp(int button);    // released this frame
    static Vec2 MousePosition();
    // What the press of this frame landed on (while GetMouseButtonDown); nothing otherwise.
    static TapHit PressHit();
    // Pointer movement since the previous frame.
    static Vec2 PointerDelta();
    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static Vec3 Acceleration();

private:
    struct Event {
        enum class Kind { Press, Move, Release } kind;
        Vec2 position;
    };
    void Apply(const Event& e);
    void ApplyFingers(const std::optional<std::array<Vec2, 2>>& sample);
    Touch* HeldTouch();
    Touch* FindTouch(int finger_id);

    std::deque<Event> queue_;
    std::deque<float> shake_samples_;
    std::deque<std::optional<std::array<Vec2, 2>>> finger_samples_;
    std::array<int, 2> finger_ids_{};
    bool fingers_down_ = false;
    int pointer_finger_ = -1;
    TouchDispatcher dispatcher_;
    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
    Vec2 position_;
    Vec2 delta_;
    TapHit press_hit_;
    Vec3 acceleration_;
    std::vector<Touch> touches_;
    int next_finger_ = 0;
};

}  // namespace hoshi::platform
