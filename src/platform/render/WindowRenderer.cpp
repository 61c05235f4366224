/*
 * Opens an SDL window with a renderer and hands that renderer to the SdlRenderer base.
 * WindowOwner's constructor starts the video subsystem, then makes the window, then the renderer,
 * and undoes the earlier steps when a later one fails. Its destructor closes the window and then
 * stops the subsystem.
 */
#include "platform/render/WindowRenderer.h"

#include <stdexcept>

#include "platform/log/Debug.h"
#include "platform/native/SdlApi.h"

namespace hoshi::platform {

WindowOwner::WindowOwner(const WindowOptions& options) {
    if (native::Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("window: cannot start SDL video: " + std::string(native::Sdl().GetError()));
    }
    window = native::Sdl().CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) {
        const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer = native::Sdl().CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!renderer) {
            Debug::LogWarning("window: no accelerated renderer (" + std::string(native::Sdl().GetError()) +
                              "); drawing in software");
            renderer = native::Sdl().CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!renderer) {
        // The error text is copied first, because the clean-up calls below could replace SDL's
        // message.
        const std::string why = native::Sdl().GetError();
        // A constructor that throws gets no destructor call, so the window and the subsystem are
        // released by hand here.
        if (window) native::Sdl().DestroyWindow(window);
        native::Sdl().QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("window: cannot open a " + std::to_string(options.width) + "x" +
                                 std::to_string(options.height) + " window with a renderer: " + why);
    }
}

WindowOwner::~WindowOwner() {
    native::Sdl().DestroyWindow(window);
    native::Sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

WindowRenderer::WindowRenderer(const WindowOptions& options, const RenderConfig& config)
    : WindowOwner(options), SdlRenderer(renderer, config) {}

}  // namespace hoshi::platform
