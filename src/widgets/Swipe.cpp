/*
 * Turns a press, its moves and its end into one directional event. cont_flg marks a flick in
 * progress, so of a release and an exit only the first to come evaluates it. Evaluate reads
 * direction_pos, which OnDrag keeps as the offset from start_pos.
 */
#include "widgets/Swipe.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/log/Debug.h"

namespace hoshi {

using platform::Input;

void Swipe::Describe(platform::TypeBuilder<Swipe>& t) {
    t.field("swipe_up", &Swipe::swipe_up);
    t.field("swipe_down", &Swipe::swipe_down);
    t.field("swipe_left", &Swipe::swipe_left);
    t.field("swipe_right", &Swipe::swipe_right);
    t.op("Reset", &Swipe::Reset);
}

void Swipe::Reset() { start_pos = direction_pos = end_pos = {}; }

void Swipe::OnPress(bool down) {
    if (down) {
        cont_flg = true;
        start_pos = Input::MousePosition();
    } else if (cont_flg) {
        cont_flg = false;
        end_pos = Input::MousePosition();
        Evaluate();
    }
}

void Swipe::OnDrag(platform::Vec2) {
    // The flag is down after an exit, so later moves of the same press leave the direction alone.
    if (cont_flg) direction_pos = Input::MousePosition() - start_pos;
}

void Swipe::OnExit() {
    if (!cont_flg) return;
    cont_flg = false;
    Evaluate();
}

void Swipe::Evaluate() const {
    const platform::Vec2 d = direction_pos;
    // An offset of (30, -80) is longer on y and negative there, so it fires swipe_down.
    if (std::abs(d.y) < std::abs(d.x)) {
        platform::Debug::Log(d.x > 0 ? "Flick : Right" : "Flick : Left");
        (d.x > 0 ? swipe_right : swipe_left).Invoke();
    } else if (std::abs(d.y) > std::abs(d.x)) {
        platform::Debug::Log(d.y > 0 ? "Flick : Up" : "Flick : Down");
        (d.y > 0 ? swipe_up : swipe_down).Invoke();
    }
}

}  // namespace hoshi
