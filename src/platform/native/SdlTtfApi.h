#pragma once
#include <SDL_ttf.h>

#include "platform/native/NativeLibrary.h"

namespace hoshi::platform::native {

// The SDL_ttf functions the engine layer calls; its errors are read with Sdl().GetError.
#define HOSHI_SDL_TTF_API(X)                                                              \
    X(TTF_, Init) X(TTF_, Quit) X(TTF_, OpenFont) X(TTF_, CloseFont) X(TTF_, FontHeight) \
    X(TTF_, GlyphMetrics32) X(TTF_, RenderGlyph32_Blended)

struct SdlTtfApi {
    HOSHI_SDL_TTF_API(HOSHI_NATIVE_MEMBER)
};

inline constexpr const char* kSdlTtfLibrary = "libSDL2_ttf-2.0.so.0";

// SDL_ttf, opened at the first text measured or drawn; throws NativeLibraryError when it is
// missing.
const SdlTtfApi& SdlTtf();

}  // namespace hoshi::platform::native
