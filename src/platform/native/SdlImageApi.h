#pragma once
#include <SDL_image.h>

#include "platform/native/NativeLibrary.h"

namespace hoshi::platform::native {

// The SDL_image functions the engine layer calls; its errors are read with Sdl().GetError.
#define HOSHI_SDL_IMAGE_API(X) X(IMG_, Load)

struct SdlImageApi {
    HOSHI_SDL_IMAGE_API(HOSHI_NATIVE_MEMBER)
};

inline constexpr const char* kSdlImageLibrary = "libSDL2_image-2.0.so.0";

// SDL_image, opened at the first picture loaded; throws NativeLibraryError when it is missing.
const SdlImageApi& SdlImage();

}  // namespace hoshi::platform::native
