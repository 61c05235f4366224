#pragma once

namespace hoshi::platform {

class AppFocus;
class Input;
class Renderer;

// Reads the window's events between frames and hands them on: pointer and touch events to the
// input layer in virtual coordinates, window visibility and focus to the app-focus tracker,
// typed text and Backspace to the focused text field, the shake key (S, while no field has
// the focus) to the shake input.
class WindowEventPump {
public:
    WindowEventPump(const Renderer& renderer, Input& input, AppFocus& focus)
        : renderer_(renderer), input_(input), focus_(focus) {}

    // Waits up to `wait_seconds` for the first event (0: none, just look), then hands on every
    // queued event. False once the player closed the window (or pressed Escape).
    bool Pump(double wait_seconds);

private:
    const Renderer& renderer_;
    Input& input_;
    AppFocus& focus_;
};

}  // namespace hoshi::platform
