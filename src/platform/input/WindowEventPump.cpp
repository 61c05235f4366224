/*
 * Drains the window's event queue and passes each event it knows to the layer that takes it. Pump
 * first brings text input in line with the keyboard focus, then waits at most the given time for
 * one event and polls the rest without waiting. Pointer events are converted from window to
 * virtual coordinates and merely queued; they take effect when Input next runs ProcessInput.
 */
#include "platform/input/WindowEventPump.h"

#include <algorithm>
#include <cmath>

#include "platform/device/AppFocus.h"
#include "platform/input/Input.h"
#include "platform/input/TextEntry.h"
#include "platform/native/SdlApi.h"
#include "platform/render/Renderer.h"

namespace hoshi::platform {

// Compares the focus with the state last passed to SDL, so SDL is called on a change and not on
// every pump. A field that gains the focus during a frame gets text input at the next Pump.
void WindowEventPump::FollowTextFocus() {
    const bool want = TextEntry::Focus() != nullptr;
    if (want == text_input_) return;
    text_input_ = want;
    if (want) {
        // The input method's own candidate window, since the field draws only the composition.
        native::Sdl().SetHint(SDL_HINT_IME_SHOW_UI, "1");
        native::Sdl().StartTextInput();
    } else {
        native::Sdl().StopTextInput();
    }
}

bool WindowEventPump::Pump(double wait_seconds) {
    FollowTextFocus();
    // Sleeping in the wait is what keeps an idle window off the processor; rounding up wakes
    // at most a millisecond after the next step is due, never spinning before it.
    const int wait_ms = static_cast<int>(std::ceil(std::max(0.0, wait_seconds) * 1000));
    SDL_Event e;
    // Only the first fetch may sleep: 0.0042 s becomes 5 ms, while zero or a negative time just
    // polls.
    for (bool got = wait_ms > 0 ? native::Sdl().WaitEventTimeout(&e, wait_ms) : native::Sdl().PollEvent(&e); got; got = native::Sdl().PollEvent(&e)) {
        switch (e.type) {
            // Returns at once and leaves the rest of the queue unread.
            case SDL_QUIT: return false;
            case SDL_KEYDOWN:
                // Tested before the text focus, so Escape makes Pump return false even while a
                // field is taking text.
                if (e.key.keysym.sym == SDLK_ESCAPE) return false;
                // With a field focused, S falls through to SDL_TEXTINPUT as a letter. The repeat
                // test below makes a held S queue one shake.
                if (auto* field = TextEntry::Focus()) {
                    // While the input method composes, Backspace edits the composition.
                    if (e.key.keysym.sym == SDLK_BACKSPACE && field->Composition().empty()) field->Backspace();
                } else if (e.key.keysym.sym == SDLK_s && !e.key.repeat) {
                    input_.QueueShake();
                }
                break;
            case SDL_KEYUP:
                // Lift does nothing when no pinch is under way, so an ordinary Ctrl release is
                // harmless here.
                if (e.key.keysym.sym == SDLK_LCTRL || e.key.keysym.sym == SDLK_RCTRL) pinch_.Lift();
                break;
            case SDL_TEXTINPUT:
                if (auto* field = TextEntry::Focus()) field->Type(e.text.text);
                break;
            case SDL_TEXTEDITING:
                if (auto* field = TextEntry::Focus()) field->Compose(e.edit.text);
                break;
            case SDL_MOUSEWHEEL:
                if (native::Sdl().GetModState() & KMOD_CTRL) {
                    int x = 0, y = 0;
                    native::Sdl().GetMouseState(&x, &y);
                    // A flipped wheel reports y with the opposite sign, so −1 there counts as one
                    // notch up.
                    const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                    pinch_.Turn(renderer_.WindowToVirtual({static_cast<float>(x), static_cast<float>(y)}), notches);
                } else {
                    pinch_.Lift();  // Ctrl was let go where the window could not hear it
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input_.Press(renderer_.WindowToVirtual({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input_.Release(renderer_.WindowToVirtual({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                break;
            case SDL_MOUSEMOTION:
                // Motion without the left button is dropped, so Input::MousePosition stays where
                // the last press, drag or release put it and does not follow a hovering mouse.
                if (e.motion.state & SDL_BUTTON_LMASK)
                    input_.Move(renderer_.WindowToVirtual({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // Minimized and hidden count as one state, as do restored and shown; keyboard
                    // focus is reported separately.
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: focus_.OnWindowHidden(); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: focus_.OnWindowShown(); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: focus_.OnFocusLost(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: focus_.OnFocusGained(); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    return true;
}

}  // namespace hoshi::platform
