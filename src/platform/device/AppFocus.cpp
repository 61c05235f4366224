/*
 * Folds two independent window flags into one paused state and forwards only its changes to the
 * engine.
 */
#include "platform/device/AppFocus.h"

#include "platform/frame/Engine.h"

namespace hoshi::platform {

void AppFocus::OnWindowHidden() {
    hidden_ = true;
    Update();
}

void AppFocus::OnWindowShown() {
    hidden_ = false;
    Update();
}

void AppFocus::OnFocusLost() {
    focused_ = false;
    Update();
}

void AppFocus::OnFocusGained() {
    focused_ = true;
    Update();
}

void AppFocus::Update() {
    const bool paused = hidden_ || !focused_;
    if (paused == paused_) return;
    // Stored before the call, so Paused() already gives the new answer while the engine handles
    // it.
    paused_ = paused;
    engine_.ApplicationPause(paused);
}

}  // namespace hoshi::platform
