#pragma once
#include "platform/render/SdlRenderer.h"

struct SDL_Surface;

namespace hoshi::platform {

// Holds the surface a SurfaceRenderer draws on. A base of SurfaceRenderer placed before
// SdlRenderer, so the surface outlives the software renderer made on it.
struct SurfaceOwner {
    explicit SurfaceOwner(Vec2 size) : size(size) {}
    ~SurfaceOwner();
    SurfaceOwner(const SurfaceOwner&) = delete;
    SurfaceOwner& operator=(const SurfaceOwner&) = delete;

    Vec2 size;
    SDL_Surface* surface = nullptr;  // made with the software renderer, at the first drawing call
};

// The headless backend: SDL's software renderer onto a memory surface of `size` pixels
// (the virtual screen's own size by default; another size letterboxes as a window does).
// Needs no display. Window coordinates are the surface's pixels. SDL is loaded, and the
// surface made, at the first call that draws or reads pixels.
class SurfaceRenderer : private SurfaceOwner, public SdlRenderer {
public:
    explicit SurfaceRenderer(const RenderConfig& config, Vec2 size = kVirtualScreenSize);

    // The drawn colour at a virtual point (what has been drawn so far; it flushes first).
    // Outside the surface it is transparent black.
    Color PixelAt(Vec2 virtual_point);
    // Null when SDL cannot be loaded.
    SDL_Surface* Surface() const;

protected:
    // The surface itself: drawing lands in memory we own, so a screenshot copies nothing.
    const std::uint8_t* ReadPixels(const SDL_Rect& area, std::vector<std::uint8_t>& buffer, int& pitch) override;

private:
    SDL_Renderer* MakeSoftwareRenderer();
};

}  // namespace hoshi::platform
