/*
 * Creates a memory surface with SDL's software renderer on it when the base class first asks, then
 * reads drawn pixels straight from that memory. The surface exists only once Sdl() has run, so the
 * accessors call Sdl() before touching it. The two that read pixels also flush, because SDL may
 * still hold queued draw commands.
 */
#include "platform/render/SurfaceRenderer.h"

#include <cmath>
#include <stdexcept>

#include "platform/native/SdlApi.h"

namespace hoshi::platform {

SurfaceOwner::~SurfaceOwner() {
    if (surface) native::Sdl().FreeSurface(surface);
}

// The lambda runs later, at the first Sdl() call that needs a renderer, by which time `size` has
// been set by the first base.
SurfaceRenderer::SurfaceRenderer(const RenderConfig& config, Vec2 size)
    : SurfaceOwner(size), SdlRenderer([this] { return MakeSoftwareRenderer(); }, config) {}

SDL_Renderer* SurfaceRenderer::MakeSoftwareRenderer() {
    const native::SdlApi& sdl = native::Sdl();
    surface = sdl.CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        throw std::runtime_error("headless renderer: cannot make a " + std::to_string(size.x) + "x" +
                                 std::to_string(size.y) + " surface: " + sdl.GetError());
    }
    SDL_Renderer* renderer = sdl.CreateSoftwareRenderer(surface);
    if (!renderer) {
        throw std::runtime_error("headless renderer: cannot make a software renderer: " +
                                 std::string(sdl.GetError()));
    }
    return renderer;
}

SDL_Surface* SurfaceRenderer::Surface() const {
    Sdl();
    return surface;
}

// Leaves the buffer unused and returns a pointer into the surface, valid only while the surface
// lives. At 4 bytes a pixel, an area at (10, 2) with a pitch of 5120 starts at byte 2 * 5120 + 40
// = 10280.
const std::uint8_t* SurfaceRenderer::ReadPixels(const SDL_Rect& area, std::vector<std::uint8_t>&, int& pitch) {
    native::Sdl().RenderFlush(Sdl());
    pitch = surface->pitch;
    return static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(area.y) * surface->pitch +
           static_cast<std::ptrdiff_t>(area.x) * 4;
}

Color SurfaceRenderer::PixelAt(Vec2 virtual_point) {
    SDL_Renderer* sdl = Sdl();
    if (!sdl) return {0, 0, 0, 0};
    native::Sdl().RenderFlush(sdl);
    const Vec2 p = CurrentLetterbox().ToOutput(virtual_point);
    // Floor, not a plain cast: -0.5 would truncate to 0 and read the edge pixel, while floor gives
    // -1, which the bounds check rejects.
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {0, 0, 0, 0};
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    native::Sdl().GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace hoshi::platform
