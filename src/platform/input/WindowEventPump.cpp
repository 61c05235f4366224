#include "platform/input/WindowEventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/device/AppFocus.h"
#include "platform/input/Input.h"
#include "platform/input/TextEntry.h"
#include "platform/render/Renderer.h"

namespace hoshi::platform {

bool WindowEventPump::Pump(double wait_seconds) {
    // Sleeping in the wait is what keeps an idle window off the processor; rounding up wakes
    // at most a millisecond after the next step is due, never spinning before it.
    const int wait_ms = static_cast<int>(std::ceil(std::max(0.0, wait_seconds) * 1000));
    SDL_Event e;
    for (bool got = wait_ms > 0 ? SDL_WaitEventTimeout(&e, wait_ms) : SDL_PollEvent(&e); got; got = SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE) return false;
                if (auto* field = TextEntry::Focus()) {
                    if (e.key.keysym.sym == SDLK_BACKSPACE) field->Backspace();
                } else if (e.key.keysym.sym == SDLK_s && !e.key.repeat) {
                    input_.QueueShake();
                }
                break;
            case SDL_TEXTINPUT:
                if (auto* field = TextEntry::Focus()) field->Type(e.text.text);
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
                if (e.motion.state & SDL_BUTTON_LMASK)
                    input_.Move(renderer_.WindowToVirtual({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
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
