/*
 * Lists the SDL functions in use once, as an X-macro, and expands that list into the members of
 * one struct. Code that fills the struct can expand the same list with another macro, so
 * declaration and loading stay in step. Callers reach a function through the struct that Sdl()
 * returns.
 */
#pragma once
#include <SDL.h>

#include "platform/native/NativeLibrary.h"

namespace hoshi::platform::native {

// The SDL functions the engine layer calls (types and macros still come from <SDL.h>).
#define HOSHI_SDL_API(X)                                                                         \
    X(SDL_, GetError) X(SDL_, SetHint) X(SDL_, InitSubSystem) X(SDL_, QuitSubSystem)             \
    X(SDL_, CreateWindow) X(SDL_, DestroyWindow) X(SDL_, GetWindowSize)                          \
    X(SDL_, CreateRenderer) X(SDL_, CreateSoftwareRenderer) X(SDL_, DestroyRenderer)             \
    X(SDL_, GetRendererOutputSize) X(SDL_, RenderGetWindow) X(SDL_, RenderClear)                 \
    X(SDL_, RenderPresent) X(SDL_, RenderFlush) X(SDL_, RenderReadPixels)                        \
    X(SDL_, RenderSetClipRect) X(SDL_, SetRenderDrawBlendMode) X(SDL_, SetRenderDrawColor)       \
    X(SDL_, RenderFillRect) X(SDL_, RenderFillRectF) X(SDL_, RenderGeometry)                     \
    X(SDL_, RenderCopyF) X(SDL_, RenderCopyExF)                                                  \
    X(SDL_, CreateTextureFromSurface) X(SDL_, DestroyTexture) X(SDL_, QueryTexture)              \
    X(SDL_, SetTextureBlendMode) X(SDL_, SetTextureScaleMode) X(SDL_, SetTextureColorMod)        \
    X(SDL_, SetTextureAlphaMod)                                                                  \
    X(SDL_, CreateRGBSurfaceWithFormat) X(SDL_, FreeSurface) X(SDL_, ConvertSurfaceFormat)       \
    X(SDL_, HasColorKey) X(SDL_, FillRect) X(SDL_, MapRGBA) X(SDL_, GetRGBA)                     \
    X(SDL_, SetSurfaceBlendMode) X(SDL_, UpperBlit)                          \
    X(SDL_, PollEvent) X(SDL_, WaitEventTimeout) X(SDL_, GetModState) X(SDL_, GetMouseState)     \
    X(SDL_, StartTextInput) X(SDL_, StopTextInput)

// A function missing from the list has no member here, so a call to it through Sdl() does not
// compile; add it to the list first. UpperBlit is listed because SDL_BlitSurface is only a macro
// for it.
struct SdlApi {
    HOSHI_SDL_API(HOSHI_NATIVE_MEMBER)
};

// The versioned runtime name; the plain .so link usually comes only with development packages.
inline constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";

// SDL itself, opened at the first call; throws NativeLibraryError when it is missing.
const SdlApi& Sdl();

}  // namespace hoshi::platform::native
