/*
 * Opens SDL_image once, on the first call, and hands every caller the same table of functions.
 */
#include "platform/native/SdlImageApi.h"

namespace hoshi::platform::native {

const SdlImageApi& SdlImage() {
    static const NativeApi<SdlImageApi> api(kSdlImageLibrary, [](const NativeLibrary& library, SdlImageApi& api) {
        HOSHI_SDL_IMAGE_API(HOSHI_NATIVE_RESOLVE)
    });
    return api.Get();
}

}  // namespace hoshi::platform::native
