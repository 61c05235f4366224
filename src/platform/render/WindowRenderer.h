#pragma once
#include <string>

#include "platform/render/SdlRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace hoshi::platform {

struct WindowOptions {
    std::string title;
    int width = 320;   // the window's starting size; the player may resize it
    int height = 568;
    bool vsync = true;
};

// Opens the window and its renderer for WindowRenderer. A base placed before SdlRenderer, so
// both exist before SdlRenderer takes the renderer, and the window outlives it.
struct WindowOwner {
    explicit WindowOwner(const WindowOptions& options);
    ~WindowOwner();
    WindowOwner(const WindowOwner&) = delete;
    WindowOwner& operator=(const WindowOwner&) = delete;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// The window backend: a resizable window with SDL's accelerated renderer (software when the
// machine has none), the virtual screen letterboxed into whatever size the window has.
// Throws std::runtime_error, saying why, when no window can be opened.
class WindowRenderer : private WindowOwner, public SdlRenderer {
public:
    WindowRenderer(const WindowOptions& options, const RenderConfig& config);

    // For the input layer: the window whose events it reads.
    SDL_Window* Window() const { return window; }
};

}  // namespace hoshi::platform
