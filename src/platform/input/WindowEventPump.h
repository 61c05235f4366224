#pragma once
#include "platform/input/WheelPinch.h"

namespace hoshi::platform {

class AppFocus;
class Input;
class Renderer;

// Reads the window's events between frames and hands them on: pointer and touch events to the
// input layer in virtual coordinates, window visibility and focus to the app-focus tracker,
// typed text, the input method's composition and Backspace to the focused text field, the
// shake key (S, while no field has the focus) to the shake input, and Ctrl with the wheel to
// a pinch (see WheelPinch). Text input (and with it the input method) is on only while a
// field has the focus, so keys pressed over the game are never taken for words.
class WindowEventPump {
public:
    WindowEventPump(const Renderer& renderer, Input& input, AppFocus& focus)
        : renderer_(renderer), input_(input), focus_(focus), pinch_(input) {}

    // Waits up to `wait_seconds` for the first event (0: none, just look), then hands on every
    // queued event. False once the player closed the window (or pressed Escape).
    bool Pump(double wait_seconds);

private:
    void FollowTextFocus();

    const Renderer& renderer_;
    Input& input_;
    AppFocus& focus_;
    WheelPinch pinch_;
    bool text_input_ = false;
};

}  // namespace hoshi::platform
