#pragma once

namespace hoshi::platform {

class Engine;

// Turns the window's events into the application's pause and resume. The application is in
// the background while its window is hidden (minimised) or has lost the focus, and each
// change between foreground and background reaches the engine once: a minimise that also
// takes the focus, or two focus losses in a row, pause once. The window starts shown and
// focused, as a phone app starts in the foreground.
//
// The window code forwards its events here; nothing here knows the window library.
class AppFocus {
public:
    explicit AppFocus(Engine& engine) : engine_(engine) {}

    void OnWindowHidden();  // minimised or hidden
    void OnWindowShown();   // restored or shown
    void OnFocusLost();
    void OnFocusGained();

    bool Paused() const { return paused_; }

private:
    void Update();

    Engine& engine_;
    bool hidden_ = false;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace hoshi::platform
