#pragma once
#include "platform/render/SdlRenderer.h"

struct SDL_Surface;

namespace hoshi::platform {

// Holds the surface a SurfaceRenderer draws on. A base of SurfaceRenderer placed before
// SdlRenderer, so the surface exists before the software renderer is made on it and
// outlives it.
struct SurfaceOwner {
    explicit SurfaceOwner(Vec2 size);
    ~SurfaceOwner();
    SurfaceOwner(const SurfaceOwner&) = delete;
    SurfaceOwner& operator=(const SurfaceOwner&) = delete;

    SDL_Surface* surface = nullptr;
};

// The headless backend: SDL's software renderer onto a memory surface of `size` pixels
// (the virtual screen's own size by default; another size letterboxes as a window does).
// Needs no display. Window coordinates are the surface's pixels.
class SurfaceRenderer : private SurfaceOwner, public SdlRenderer {
public:
    explicit SurfaceRenderer(const RenderConfig& config, Vec2 size = kVirtualScreenSize);

    // The drawn colour at a virtual point (what has been drawn so far; it flushes first).
    // Outside the surface it is transparent black.
    Color PixelAt(Vec2 virtual_point);
    SDL_Surface* Surface() const { return surface; }
};

}  // namespace hoshi::platform
