/*
 * Opens SDL at the first call and returns its function table, or throws NativeLibraryError.
 */
#include "platform/native/SdlApi.h"

namespace hoshi::platform::native {

const SdlApi& Sdl() {
    static const NativeApi<SdlApi> api(kSdlLibrary, [](const NativeLibrary& library, SdlApi& api) {
        HOSHI_SDL_API(HOSHI_NATIVE_RESOLVE)
    });
    return api.Get();
}

}  // namespace hoshi::platform::native
