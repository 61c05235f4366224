#include "platform/input/WindowEventPump.h"

#include <SDL.h>

#include "platform/device/AppFocus.h"
#include "platform/input/Input.h"
#include "platform/input/TextEntry.h"
#include "platform/render/Renderer.h"

namespace hoshi::platform {

bool WindowEventPump::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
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
